// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { defaultBrandTheme } from '../theme/tenantBranding';
import { chooseTenant, membershipsFromRows } from './memberships';
import { buildOfflineGrant, isSnapshotValid, readPermissionSnapshot } from './permissionSnapshot';

const membership = (tenantId: string) => ({ tenantId, tenantName: `Tienda ${tenantId}`, role: 'owner', canManageBrand: true, branding: { ...defaultBrandTheme } });
const now = new Date('2025-03-04T15:00:00.000Z');

function grant() {
  return buildOfflineGrant({
    credentials: { identifier: 'Caja', password: 'clave-de-caja' },
    selectedTenantId: 't2',
    userId: 'u1',
    email: 'caja@tienda.co',
    memberships: [membership('t1'), membership('t2')],
    now,
  });
}

describe('offline grant and its snapshot', () => {
  it('expires 24 hours after the sign-in, keeps the identifier as typed and the password as unlock secret', () => {
    const built = grant();
    expect(built).toMatchObject({ expiresAt: '2025-03-05T15:00:00.000Z', loginIdentifier: 'Caja', offlineUnlockSecret: 'clave-de-caja', tenantId: 't2', userId: 'u1' });
    expect(Object.keys(built.permissionSnapshot)).toEqual(['email', 'expiresAt', 'issuedAt', 'memberships', 'selectedTenantId', 'userId', 'version']);
    expect(JSON.stringify(built.permissionSnapshot)).not.toContain('clave-de-caja');
  });

  it('reads back what it wrote, valid until it expires', () => {
    const snapshot = readPermissionSnapshot(JSON.parse(JSON.stringify(grant().permissionSnapshot)));
    expect(snapshot?.selectedTenantId).toBe('t2');
    expect(isSnapshotValid(snapshot, now)).toBe(true);
    expect(isSnapshotValid(snapshot, new Date('2025-03-05T15:00:00.000Z'))).toBe(false);
  });

  it.each([
    { name: 'its selected tenant is not among the memberships', change: { selectedTenantId: 't9' } },
    { name: 'another version', change: { version: 2 } },
    { name: 'no e-mail', change: { email: null } },
    { name: 'memberships without branding', change: { memberships: [{ tenantId: 't2', tenantName: 'x', role: 'owner' }] } },
  ])('does not count when $name', ({ change }) => {
    expect(readPermissionSnapshot({ ...grant().permissionSnapshot, ...change })).toBeNull();
  });
});

describe('memberships', () => {
  it('count rows with a role, a tenant id and a tenant name, in their order, embedded tenant as object or list', () => {
    const rows = [
      { role_key: 'owner', tenant_id: 't1', tenants: { display_name: 'Uno', tenant_branding: { accent_color: '#aa00bb', logo_path: ' t1/logos/a ' } } },
      { role_key: 'operator', tenant_id: 't2', tenants: [{ display_name: 'Dos', tenant_branding: null }] },
      { role_key: 'operator', tenant_id: 't3', tenants: null },
      { role_key: 7, tenant_id: 't4', tenants: { display_name: 'Cuatro' } },
    ];
    const memberships = membershipsFromRows(rows);
    expect(memberships.map((entry) => [entry.tenantId, entry.tenantName, entry.role, entry.canManageBrand])).toEqual([
      ['t1', 'Uno', 'owner', false],
      ['t2', 'Dos', 'operator', false],
    ]);
    expect(memberships[0]!.branding).toMatchObject({ accentColor: '#AA00BB', logoPath: 't1/logos/a' });
  });

  it('a stored tenant choice that is no longer a membership falls back to the first', () => {
    const memberships = [membership('t1'), membership('t2')];
    expect(chooseTenant(memberships, 't2')).toBe('t2');
    expect(chooseTenant(memberships, 'gone')).toBe('t1');
    expect(chooseTenant(memberships, null)).toBe('t1');
  });
});
