import { loadHostedClient } from '../../core/api/hostedClientLoader';
import { assistantClientTexts } from './assistantClientTexts';

export interface AssistantSession {
  accessToken: string;
  tenantId: string;
}

/** The signed-in operator's token for the tenant-support service; fails with the text to show. */
export async function getAssistantSession(tenantId: string): Promise<AssistantSession> {
  const client = await loadHostedClient();
  if (!client || !tenantId) throw new Error(assistantClientTexts.notConfigured);
  const { data } = await client.auth.getSession();
  if (!data.session) throw new Error(assistantClientTexts.signInFirst);
  return { accessToken: data.session.access_token, tenantId };
}
