export type SetupRole = 'direction' | 'operator';

/** A person the new tenant starts with; the password lives only in the page's memory. */
export interface SetupUser {
  id: string;
  displayName: string;
  username: string;
  email: string;
  password: string;
  role: SetupRole;
}

/** The most users the first step lets a newcomer add. */
export const setupUserLimit = 20;

function randomHex(): string {
  return Math.floor(Math.random() * 0x1_0000_0000).toString(16).padStart(8, '0');
}

// Pages served over plain HTTP on another host have no randomUUID; the id only has to be unique in the draft.
function newUserId(): string {
  if (typeof globalThis.crypto?.randomUUID === 'function') return globalThis.crypto.randomUUID();
  return `setup-user-${Date.now()}-${randomHex()}`;
}

export function newSetupUser(role: SetupRole = 'operator'): SetupUser {
  return { id: newUserId(), displayName: '', username: '', email: '', password: '', role };
}
