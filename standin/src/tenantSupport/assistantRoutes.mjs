import { isTenantMember } from '../shared/access.mjs';
import { issueConversationToken } from './agentSocketTokens.mjs';
import { agentSocketPath } from './agentSocket.mjs';
import { answerQuestion } from './assistantAnswers.mjs';
import { recordFeedback } from './assistantFeedback.mjs';
import { questionRequest } from './assistantQuestions.mjs';
import { nextTranscript } from './assistantState.mjs';
import { speechOf, voiceNoteOf } from './assistantVoice.mjs';
import { authenticatedUser } from '../hosted/auth/hostedAuth.mjs';
import { HttpError, sendJson } from '../http/httpIo.mjs';

// The tenant-support service's calls under /v1/assistant/: the signed-in
// user's bearer token first (401), then membership of the tenant named by
// x-tenant-id (403).

function authorise(world, req) {
  const user = authenticatedUser(world, req);
  if (!user) throw new HttpError(401, 'La sesión no es válida. Inicia sesión de nuevo.');
  const tenantId = req.headers['x-tenant-id'];
  const tenant = typeof tenantId === 'string' ? world.tenants.get(tenantId) : undefined;
  if (!tenant || !isTenantMember(user, tenantId)) throw new HttpError(403, 'No tienes acceso a este negocio.');
  return { user, tenant };
}

function sendWav(res, wav) {
  res.writeHead(200, { 'Content-Type': 'audio/wav', 'Content-Length': String(wav.length) });
  res.end(wav);
}

// `agentOrigin` is the ws:// origin of this listener, where the agent's socket answers.
export function handleAssistant(world, state, req, res, url, body, agentOrigin) {
  const route = `${req.method} ${url.pathname}`;
  const { user, tenant } = authorise(world, req);
  const at = new Date().toISOString();
  switch (route) {
    case 'POST /v1/assistant/questions': {
      const request = questionRequest(body);
      state.log.questions.push({ userId: user.id, tenantId: tenant.id, question: request.question, module: request.module, context: request.context, at });
      return sendJson(res, 200, answerQuestion(tenant, user, request.question));
    }
    case 'POST /v1/assistant/feedback':
      return sendJson(res, 200, recordFeedback(state.feedback, tenant.id, user, body));
    case 'POST /v1/assistant/elevenlabs/session': {
      const token = issueConversationToken(state.tokens, { userId: user.id, tenantId: tenant.id });
      state.log.addresses.push({ userId: user.id, tenantId: tenant.id, at });
      return sendJson(res, 200, { signed_url: `${agentOrigin}${agentSocketPath}?token=${token}` });
    }
    case 'POST /v1/assistant/elevenlabs/transcribe': {
      const note = voiceNoteOf(body);
      state.log.transcriptions.push({ ...note, userId: user.id, tenantId: tenant.id, at });
      return sendJson(res, 200, { text: nextTranscript(state) });
    }
    case 'POST /v1/assistant/elevenlabs/speech': {
      const { text, wav } = speechOf(body);
      state.log.speech.push({ textLength: text.length, bytes: wav.length, at });
      return sendWav(res, wav);
    }
    default:
      throw new HttpError(404, 'Ruta no encontrada.');
  }
}
