// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isTenantSetupRoute } from './appRoute';

describe('root route', () => {
  it.each([
    { path: '/setup', search: '', setup: true },
    { path: '/setup/', search: '', setup: true },
    { path: '/', search: '?setup', setup: true },
    { path: '/', search: '?a=1&setup=0', setup: true },
    { path: '/', search: '?password-recovery=1', setup: false },
    { path: '/setups', search: '', setup: false },
  ])('$path$search', ({ path, search, setup }) => {
    expect(isTenantSetupRoute(path, search)).toBe(setup);
  });
});
