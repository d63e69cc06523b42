import { setupPaymentMethodChoices, startSetupDraft, type SetupDraft } from './setupDraft';
import { newSetupUser, type SetupUser } from './setupUser';

export const setupDraftKey = 'tendral-pos-tenant-setup-staging-v1';
export const setupStepKey = 'tendral-pos-tenant-setup-step-staging-v1';
export const setupCompletedKey = 'tendral-pos-tenant-setup-completed-staging-v1';
export const setupSchemaKey = 'tendral-pos-tenant-setup-schema-staging-v1';
const setupSchemaVersion = '3';

const lastStepIndex = 8;

// Private windows and full disks refuse storage; the wizard then works from memory only.
function read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function write(key: string, value: string | null): void {
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch {
    // Ignored on purpose, as above.
  }
}

type Stored = Record<string, unknown>;

function isRecord(value: unknown): value is Stored {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

function localPart(login: string): string {
  return login.split('@')[0];
}

/** A stored user of any earlier form as today's `SetupUser`; its password is never kept. */
function migrateSetupUser(stored: unknown, position: number): SetupUser {
  const fields = isRecord(stored) ? stored : {};
  const login = text(fields.login);
  const isDirection = position === 0 || fields.role === 'direction';
  return {
    ...newSetupUser(position === 0 ? 'direction' : 'operator'),
    ...(typeof fields.id === 'string' ? { id: fields.id } : {}),
    displayName: text(fields.displayName),
    email: text(fields.email).trim() || (login.includes('@') ? login : ''),
    password: '',
    role: isDirection ? 'direction' : 'operator',
    username: text(fields.username).trim() || localPart(login),
  };
}

function parsedDraft(): Stored | null {
  const stored = read(setupDraftKey);
  if (stored === null) return null;
  try {
    const value: unknown = JSON.parse(stored);
    return isRecord(value) ? value : null;
  } catch {
    return null;
  }
}

export function loadSetupDraft(): SetupDraft {
  const start = startSetupDraft();
  const stored = parsedDraft();
  if (!stored) return start;
  const draft = { ...start, ...stored } as SetupDraft;
  const choices: readonly string[] = setupPaymentMethodChoices;
  draft.paymentMethods = Array.isArray(stored.paymentMethods)
    ? stored.paymentMethods.filter((name): name is string => typeof name === 'string' && choices.includes(name))
    : start.paymentMethods;
  if (Array.isArray(stored.users) && stored.users.length > 0) {
    draft.users = stored.users.map(migrateSetupUser);
  } else {
    const contactEmail = text(stored.contactEmail);
    draft.users = [
      {
        ...newSetupUser('direction'),
        displayName: text(stored.contactName).trim(),
        email: contactEmail.trim(),
        username: localPart(contactEmail).trim(),
      },
    ];
  }
  return draft;
}

function clampedStep(stored: string | null): number {
  const step = Math.trunc(Number(stored));
  return Number.isFinite(step) ? Math.min(Math.max(step, 0), lastStepIndex) : 0;
}

export function initialSetupStep(): number {
  return read(setupSchemaKey) === setupSchemaVersion ? clampedStep(read(setupStepKey)) : 0;
}

export function readSetupCompleted(): boolean {
  return read(setupCompletedKey) === 'true';
}

export function storeSetupDraft(draft: SetupDraft): void {
  write(setupDraftKey, JSON.stringify({ ...draft, users: draft.users.map((user) => ({ ...user, password: '' })) }));
  write(setupSchemaKey, setupSchemaVersion);
}

export function storeSetupStep(index: number): void {
  write(setupStepKey, String(index));
}

/** The tenant exists: the draft and its step go, and the banner stops asking. */
export function storeSetupCompleted(): void {
  write(setupCompletedKey, 'true');
  write(setupDraftKey, null);
  write(setupStepKey, null);
}

export function clearSetupCompleted(): void {
  write(setupCompletedKey, null);
}

export interface SetupResumeState {
  /** The step to resume, 1 to 9. */
  step: number;
}

export function readSetupResumeState(): SetupResumeState | null {
  try {
    if (localStorage.getItem(setupDraftKey) === null || localStorage.getItem(setupCompletedKey) === 'true') return null;
    return { step: clampedStep(localStorage.getItem(setupStepKey)) + 1 };
  } catch {
    return null;
  }
}
