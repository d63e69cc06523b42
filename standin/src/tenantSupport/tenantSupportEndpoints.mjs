import { routeNotFound, sendJson } from '../http/httpIo.mjs';
import { endpoint, findEndpoint } from '../http/router.mjs';
import { authorisedMember } from '../shared/tenantAuthorisation.mjs';
import { issueConversationToken } from './agentSocketTokens.mjs';
import { agentSocketPath } from './agentSocket.mjs';
import { answerQuestion } from './assistantAnswers.mjs';
import { recordFeedback } from './assistantFeedback.mjs';
import { questionRequest } from './assistantQuestions.mjs';
import { nextTranscript } from './assistantState.mjs';
import { speechOf, voiceNoteOf } from './assistantVoice.mjs';

// The tenant-support service's listener: its health check, answered without
// any header so the widget can wake the service, and the assistant's calls
// under /v1/assistant/, which (known or not) need the signed-in member of the
// tenant first. Each handler gets { world, state, res, body, agentOrigin,
// user, tenant, at } and writes its answer; `state` is what the service holds
// between calls and `agentOrigin` the ws:// origin where the agent's socket answers.

function sendWav(res, wav) {
  res.writeHead(200, { 'Content-Type': 'audio/wav', 'Content-Length': String(wav.length) });
  res.end(wav);
}

export const tenantSupportEndpoints = [
  endpoint('GET', '/health/live', ({ res }) => sendJson(res, 200, { status: 'ok' }), { public: true }),
  endpoint('POST', '/v1/assistant/questions', ({ state, res, body, user, tenant, at }) => {
    const request = questionRequest(body);
    state.log.questions.push({ userId: user.id, tenantId: tenant.id, question: request.question, module: request.module, context: request.context, at });
    sendJson(res, 200, answerQuestion(tenant, user, request.question));
  }),
  endpoint('POST', '/v1/assistant/feedback', ({ state, res, body, user, tenant }) => sendJson(res, 200, recordFeedback(state.feedback, tenant.id, user, body))),
  endpoint('POST', '/v1/assistant/elevenlabs/session', ({ state, res, agentOrigin, user, tenant, at }) => {
    const token = issueConversationToken(state.tokens, { userId: user.id, tenantId: tenant.id });
    state.log.addresses.push({ userId: user.id, tenantId: tenant.id, at });
    sendJson(res, 200, { signed_url: `${agentOrigin}${agentSocketPath}?token=${token}` });
  }),
  endpoint('POST', '/v1/assistant/elevenlabs/transcribe', ({ state, res, body, user, tenant, at }) => {
    const note = voiceNoteOf(body);
    state.log.transcriptions.push({ ...note, userId: user.id, tenantId: tenant.id, at });
    sendJson(res, 200, { text: nextTranscript(state) });
  }),
  endpoint('POST', '/v1/assistant/elevenlabs/speech', ({ state, res, body, at }) => {
    const { text, wav } = speechOf(body);
    state.log.speech.push({ textLength: text.length, bytes: wav.length, at });
    sendWav(res, wav);
  }),
  endpoint('*', '/v1/assistant/*', routeNotFound, { unlisted: true }),
];

export function handleTenantSupport(world, state, req, res, url, body, agentOrigin) {
  const found = findEndpoint(tenantSupportEndpoints, req.method, url.pathname);
  if (!found) routeNotFound();
  const access = found.entry.public ? {} : authorisedMember(world, req);
  found.entry.handler({ world, state, res, body, agentOrigin, ...access, at: new Date().toISOString() });
}
