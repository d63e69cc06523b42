import { assistantClientTexts } from './assistantClientTexts';
import { assistantHttpError } from './assistantHttpError';
import { getAssistantSession } from './assistantSession';
import { authorizedRequest } from './tenantSupportRequest';

const speechLimitMs = 45_000;

/** The spoken form of an answer, as the audio the service made. */
export async function synthesizeSpeech(tenantId: string, text: string): Promise<Blob> {
  const session = await getAssistantSession(tenantId);
  const reply = await authorizedRequest(session, '/v1/assistant/elevenlabs/speech', { method: 'POST', body: { text } }, speechLimitMs, (response) =>
    response.blob(),
  );
  if (!reply.answered) throw new Error(assistantClientTexts.speechUnreachable);
  if (!reply.ok) throw new Error(assistantHttpError(reply.status, assistantClientTexts.speechFailed));
  if (reply.body.size === 0) throw new Error(assistantClientTexts.speechEmpty);
  return reply.body;
}
