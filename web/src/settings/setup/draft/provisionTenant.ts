import { loadHostedClient } from '../../../core/api/hostedClientLoader';
import { launchFlag } from '../../../core/auth/authStorage';
import { buildSettings } from '../../../core/config/buildSettings';
import { provisionTexts } from './provisionTexts';
import type { SetupDraft } from './setupDraft';
import { isSetupNitValid } from './setupSteps';
import { validateSetupUsers } from './setupValidation';
import { tenantProvisionRequest } from './tenantProvisionRequest';

export interface TenantProvisionResult {
  configurationSaved: true;
  tenantId: string;
  tenantName: string;
  tenantSlug: string;
  userCount: number;
}

/** What creating a tenant talks to; tests give fakes. */
export interface ProvisionServices {
  fetch(url: string, init: RequestInit): Promise<Response>;
  hostedClient(): Promise<{
    auth: { setSession(tokens: { access_token: string; refresh_token: string }): Promise<{ error: unknown }> };
  } | null>;
}

const browserServices: ProvisionServices = {
  fetch: (url, init) => fetch(url, init),
  hostedClient: loadHostedClient,
};

export type ProvisionTenant = (draft: SetupDraft) => Promise<TenantProvisionResult>;

function fail(message: string): never {
  throw new Error(message);
}

function isDraftReady(draft: SetupDraft): boolean {
  return (
    [draft.businessName, draft.legalName, draft.address, draft.department, draft.businessEmail].every((value) => value.trim() !== '') &&
    isSetupNitValid(draft) &&
    validateSetupUsers(draft.users)
  );
}

type Answer = Record<string, unknown>;

function parsed(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

function isAnswer(value: unknown): value is Answer {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function errorMessageOf(body: unknown): string | null {
  const error = isAnswer(body) ? body.error : null;
  return isAnswer(error) && typeof error.message === 'string' && error.message !== '' ? error.message : null;
}

function tokensOf(body: Answer): { access_token: string; refresh_token: string } | null {
  const session = body.session;
  if (!isAnswer(session) || typeof session.accessToken !== 'string' || typeof session.refreshToken !== 'string') return null;
  return { access_token: session.accessToken, refresh_token: session.refreshToken };
}

/**
 * Creates the tenant with one request, sent without a session since none exists
 * yet, and adopts the Dirección session the server opened for it.
 */
export async function provisionTenant(draft: SetupDraft, services: ProvisionServices = browserServices): Promise<TenantProvisionResult> {
  if (!isDraftReady(draft)) fail(provisionTexts.incompleteDraft);
  let response: Response;
  let text: string;
  // An answer cut off while its body arrives is as lost as one that never came.
  try {
    response = await services.fetch(`${buildSettings.remoteApiBaseUrl}/v1/setup/tenants`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(tenantProvisionRequest(draft)),
    });
    text = await response.text();
  } catch {
    fail(provisionTexts.unreachable);
  }
  const body = parsed(text);
  if (!response.ok) fail(errorMessageOf(body) ?? provisionTexts.refused);
  if (!isAnswer(body)) fail(provisionTexts.notAnObject);
  const tokens = tokensOf(body);
  const { configurationSaved, tenantId, tenantName, tenantSlug, userCount } = body;
  if (
    configurationSaved !== true ||
    typeof tenantId !== 'string' ||
    typeof tenantName !== 'string' ||
    typeof tenantSlug !== 'string' ||
    typeof userCount !== 'number' ||
    !tokens
  ) {
    fail(provisionTexts.unexpectedShape);
  }
  const client = await services.hostedClient();
  if (!client) fail(provisionTexts.noHostedClient);
  const { error } = await client.auth.setSession(tokens).catch((caught: unknown) => ({ error: caught }));
  if (error) fail(provisionTexts.sessionRefused);
  // Creating the accounts with their passwords is this launch's sign-in, so the gate lets the session in.
  try {
    launchFlag.set();
  } catch {
    // Without session storage the gate asks for a sign-in, which still works.
  }
  return { configurationSaved, tenantId, tenantName, tenantSlug, userCount };
}
