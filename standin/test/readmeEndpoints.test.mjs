import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import { endpointListMarkdown } from '../src/endpointList.mjs';

const readme = readFileSync(new URL('../README.md', import.meta.url), 'utf8');

describe('the README', () => {
  it('lists the endpoints exactly as the services\' tables hold them (node standin/scripts/endpoints.mjs)', () => {
    const listed = /<!-- endpoints:start -->\n([\s\S]*?)\n<!-- endpoints:end -->/.exec(readme)?.[1];
    assert.equal(listed, endpointListMarkdown());
  });
});
