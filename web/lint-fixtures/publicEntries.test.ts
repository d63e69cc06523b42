// @vitest-environment node
// The public entry rule of `npm run lint`, run on the small source tree next to this file:
// the cash and selling entries export only what another subsystem imports; the purchasing
// entry exports a name only purchasing itself takes, and through its own entry.
import { fileURLToPath } from 'node:url';
import { publicEntryProblems } from '../lint/publicEntryUse.mjs';

test('names the unused entry exports and the features that import themselves through their entry', () => {
  expect(publicEntryProblems(fileURLToPath(new URL('src', import.meta.url)))).toEqual([
    'purchasing/PurchasePage.ts imports its own feature through purchasing/index.ts',
    'purchasing/index.ts exports supplierRecord, which no other subsystem imports',
  ]);
});
