import { readFileSync } from 'node:fs';
import { createTenantBusiness } from './business.mjs';

function userOf(fixtureUser) {
  return {
    ...fixtureUser,
    email: fixtureUser.email.toLowerCase(),
    username: (fixtureUser.username ?? '').toLowerCase(),
    pendingEmail: null,
    memberships: fixtureUser.memberships.map((entry) => ({ status: 'active', ...entry })),
  };
}

// The owners and operators of a tenant, in the fixture's order.
function membersOf(users, tenantId) {
  return users
    .filter((user) => user.memberships.some((entry) => entry.tenantId === tenantId && entry.status === 'active' && ['owner', 'operator'].includes(entry.role)))
    .map(({ id, displayName }) => ({ id, displayName: displayName ?? '' }));
}

// Everything the stand-in holds, made afresh from a fixture at start and on reset.
export function createWorld(fixture) {
  const users = fixture.users.map(userOf);
  return {
    fixture,
    usersById: new Map(users.map((user) => [user.id, user])),
    usersByEmail: new Map(users.map((user) => [user.email, user])),
    sessions: new Map(),
    refreshTokens: new Map(),
    tenants: new Map(fixture.tenants.map((tenant) => [tenant.id, createTenantBusiness(tenant, membersOf(users, tenant.id))])),
    rolePermissions: structuredClone(fixture.rolePermissions ?? []),
    // Objects of the storage buckets: "bucket/path" -> { contentType, cacheControl, bytes }.
    storage: new Map(),
    // Mails the hosted service "sent", newest last; the tests read them.
    mailbox: [],
    recoveryTokens: new Map(),
    requestLog: [],
    // Tenants made by the self-service setup, by the digest of their request.
    tenantSetups: new Map(),
    injections: [],
  };
}

export function userByLogin(world, username) {
  const wanted = String(username ?? '').trim().toLowerCase();
  if (!wanted) return null;
  return [...world.usersById.values()].find((user) => user.username === wanted) ?? null;
}

export function readFixture(path) {
  return JSON.parse(readFileSync(path, 'utf8'));
}
