import { assistantClientTexts } from './assistantClientTexts';
import { assistantHttpError } from './assistantHttpError';
import { getAssistantSession } from './assistantSession';
import { authorizedRequest, readJsonOrNone } from './tenantSupportRequest';
import { voiceNoteBase64 } from './voiceNoteBase64';

const transcriptionLimitMs = 45_000;

function transcriptOf(body: unknown): string | null {
  if (typeof body !== 'object' || body === null || !('text' in body)) return null;
  const text = (body as { text: unknown }).text;
  return typeof text === 'string' ? text : null;
}

/** The text of a recorded voice note, trimmed (empty when the service heard nothing). */
export async function transcribeVoiceNote(tenantId: string, recording: Blob): Promise<string> {
  const session = await getAssistantSession(tenantId);
  let audioBase64: string;
  try {
    audioBase64 = await voiceNoteBase64(recording);
  } catch {
    throw new Error(assistantClientTexts.voiceNoteUnreadable);
  }
  const body = { audio_base64: audioBase64, mime_type: recording.type || 'audio/webm' };
  const reply = await authorizedRequest(session, '/v1/assistant/elevenlabs/transcribe', { method: 'POST', body }, transcriptionLimitMs, readJsonOrNone);
  if (!reply.answered) throw new Error(assistantClientTexts.transcriptionUnreachable);
  const text = reply.ok ? transcriptOf(reply.body) : null;
  if (text === null) throw new Error(assistantHttpError(reply.status, assistantClientTexts.transcriptionFailed));
  return text.trim();
}
