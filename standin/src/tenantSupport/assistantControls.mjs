import { agentTurnOf } from './agentTurns.mjs';
import { HttpError } from '../http/httpIo.mjs';
import { endpoint } from '../http/router.mjs';

// Test controls of the tenant-support stand-in, beside the others under
// /__standin/: the agent's next turns, the scripted transcripts, the log of the
// agent and the voice calls, and the feedback stored per tenant. `assistant`
// is what the tenant-support service holds between calls.
export const assistantControlEndpoints = [
  endpoint('POST', '/__standin/assistant/agent-turns', ({ assistant, body }) => {
    assistant.turns.push(agentTurnOf(body));
    return { turns: assistant.turns.length };
  }),
  endpoint('POST', '/__standin/assistant/transcripts', ({ assistant, body }) => {
    const texts = body?.texts;
    if (!Array.isArray(texts) || !texts.every((text) => typeof text === 'string')) throw new HttpError(400, 'texts must be a list of texts');
    assistant.transcripts.push(...texts);
    return { transcripts: assistant.transcripts.length };
  }),
  endpoint('GET', '/__standin/assistant/log', ({ assistant }) => assistant.log),
  endpoint('GET', '/__standin/assistant/feedback', ({ assistant, url }) => ({ feedback: assistant.feedback.get(url.searchParams.get('tenantId') ?? '') ?? [] })),
];
