import { agentTurnOf } from './agentTurns.mjs';
import { HttpError, sendJson } from '../http/httpIo.mjs';

// Test controls of the tenant-support stand-in, beside the others under
// /__standin/: the agent's next turns, the scripted transcripts, the log of the
// agent and the voice calls, and the feedback stored per tenant.
export const assistantControlPrefix = '/__standin/assistant/';

export function handleAssistantControl(state, req, res, url, body) {
  const route = `${req.method} ${url.pathname.slice(assistantControlPrefix.length - 1)}`;
  switch (route) {
    case 'POST /agent-turns':
      state.turns.push(agentTurnOf(body));
      return sendJson(res, 200, { turns: state.turns.length });
    case 'POST /transcripts': {
      const texts = body?.texts;
      if (!Array.isArray(texts) || !texts.every((text) => typeof text === 'string')) throw new HttpError(400, 'texts must be a list of texts');
      state.transcripts.push(...texts);
      return sendJson(res, 200, { transcripts: state.transcripts.length });
    }
    case 'GET /log':
      return sendJson(res, 200, state.log);
    case 'GET /feedback':
      return sendJson(res, 200, { feedback: state.feedback.get(url.searchParams.get('tenantId') ?? '') ?? [] });
    default:
      throw new HttpError(404, 'unknown control');
  }
}
