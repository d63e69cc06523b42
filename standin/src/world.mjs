import { readFileSync } from 'node:fs';
import { createTenantBusiness } from './business.mjs';

// Everything the stand-in holds, made afresh from a fixture at start and on reset.
export function createWorld(fixture) {
  const users = fixture.users.map((user) => ({ ...user, email: user.email.toLowerCase() }));
  return {
    fixture,
    usersById: new Map(users.map((user) => [user.id, user])),
    usersByEmail: new Map(users.map((user) => [user.email, user])),
    sessions: new Map(),
    refreshTokens: new Map(),
    tenants: new Map(fixture.tenants.map((tenant) => [tenant.id, createTenantBusiness(tenant)])),
    requestLog: [],
    injections: [],
  };
}

export function readFixture(path) {
  return JSON.parse(readFileSync(path, 'utf8'));
}
