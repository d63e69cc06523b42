import type { JsonObject, OnlineSessionGrant } from '../desktop/desktopRecords';
import type { TenantMembership } from './tenantSession';

const grantLifetimeMs = 86_400_000;

// What an offline unlock may restore: the memberships and rights resolved at
// the last online sign-in on this device.
export interface PermissionSnapshot {
  email: string;
  expiresAt: string;
  issuedAt: string;
  memberships: TenantMembership[];
  selectedTenantId: string;
  userId: string;
  version: 1;
}

export interface SignInCredentials {
  /** The identifier as typed, trimmed (not lower-cased). */
  identifier: string;
  password: string;
}

export interface GrantInputs {
  credentials: SignInCredentials;
  selectedTenantId: string;
  userId: string;
  email: string;
  memberships: TenantMembership[];
  now: Date;
}

/** The offline grant of an online sign-in: valid 24 hours, unlocked by the password typed. */
export function buildOfflineGrant({ credentials, selectedTenantId, userId, email, memberships, now }: GrantInputs): OnlineSessionGrant {
  const expiresAt = new Date(now.getTime() + grantLifetimeMs).toISOString();
  const snapshot: PermissionSnapshot = {
    email,
    expiresAt,
    issuedAt: now.toISOString(),
    memberships,
    selectedTenantId,
    userId,
    version: 1,
  };
  return {
    expiresAt,
    loginIdentifier: credentials.identifier,
    offlineUnlockSecret: credentials.password,
    permissionSnapshot: snapshot as unknown as JsonObject,
    tenantId: selectedTenantId,
    userId,
  };
}

function isSnapshotMembership(value: unknown): value is TenantMembership {
  if (value === null || typeof value !== 'object') return false;
  const entry = value as Record<string, unknown>;
  return (
    typeof entry.tenantId === 'string' &&
    typeof entry.tenantName === 'string' &&
    typeof entry.role === 'string' &&
    entry.branding !== null &&
    typeof entry.branding === 'object'
  );
}

/** The snapshot read back at an offline unlock, or null when it does not count. */
export function readPermissionSnapshot(value: unknown): PermissionSnapshot | null {
  if (value === null || typeof value !== 'object') return null;
  const snapshot = value as Record<string, unknown>;
  const texts = ['email', 'expiresAt', 'issuedAt', 'selectedTenantId', 'userId'] as const;
  if (texts.some((field) => typeof snapshot[field] !== 'string') || snapshot.version !== 1) return null;
  const memberships = Array.isArray(snapshot.memberships) ? snapshot.memberships.filter(isSnapshotMembership) : [];
  if (!memberships.some((entry) => entry.tenantId === snapshot.selectedTenantId)) return null;
  return {
    email: snapshot.email as string,
    expiresAt: snapshot.expiresAt as string,
    issuedAt: snapshot.issuedAt as string,
    memberships: memberships.map((entry) => ({ ...entry, canManageBrand: entry.canManageBrand === true })),
    selectedTenantId: snapshot.selectedTenantId as string,
    userId: snapshot.userId as string,
    version: 1,
  };
}

/** A snapshot that counts and has not expired. */
export function isSnapshotValid(snapshot: PermissionSnapshot | null, now: Date): snapshot is PermissionSnapshot {
  if (!snapshot) return false;
  const expiry = Date.parse(snapshot.expiresAt);
  return Number.isFinite(expiry) && expiry > now.getTime();
}
