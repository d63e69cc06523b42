import { assistantClientTexts } from './assistantClientTexts';
import { getAssistantSession } from './assistantSession';
import { authorizedRequest, readJsonOrNone } from './tenantSupportRequest';

const conversationUrlLimitMs = 140_000;

function signedUrlOf(body: unknown): string | null {
  if (typeof body !== 'object' || body === null || !('signed_url' in body)) return null;
  const url = (body as { signed_url: unknown }).signed_url;
  return typeof url === 'string' && url ? url : null;
}

function refusalText(status: number): string {
  if (status === 401) return assistantClientTexts.sessionExpired;
  if (status === 403) return assistantClientTexts.noAccessToTenant;
  return assistantClientTexts.conversationUnavailable;
}

/** A fresh signed address for one conversation with the agent. */
export async function requestConversationUrl(tenantId: string): Promise<string> {
  const session = await getAssistantSession(tenantId);
  const reply = await authorizedRequest(session, '/v1/assistant/elevenlabs/session', { method: 'POST' }, conversationUrlLimitMs, readJsonOrNone);
  if (!reply.answered) throw new Error(assistantClientTexts.conversationUrlUnreachable);
  const url = reply.ok ? signedUrlOf(reply.body) : null;
  if (!url) throw new Error(refusalText(reply.status));
  return url;
}
