import { HttpError } from '../http/httpIo.mjs';

// How the stand-in's conversation agent takes its next turn, as a test sets it:
// - rephrase (the default): asks the tool the user's question and phrases its answer;
// - echo: replies with the tool's answer exactly;
// - silent: neither asks the tool nor replies;
// - error: sends an error event with the given message (for example quota_exceeded);
// - close: replies as rephrase, then closes the socket with 1011;
// - tool-question: asks the tool the given question instead, and phrases its answer;
// - vendor: a reply that names the vendor behind it.

const agentTurnKinds = ['rephrase', 'echo', 'silent', 'error', 'close', 'tool-question', 'vendor'];
export const defaultAgentTurn = Object.freeze({ kind: 'rephrase' });

export function agentTurnOf(body) {
  if (!agentTurnKinds.includes(body?.kind)) throw new HttpError(400, `kind must be one of ${agentTurnKinds.join(', ')}`);
  if (body.kind === 'error' && (typeof body.message !== 'string' || !body.message)) throw new HttpError(400, 'an error turn needs a message');
  if (body.kind === 'tool-question' && typeof body.question !== 'string') throw new HttpError(400, 'a tool-question turn needs a question');
  return { kind: body.kind, message: body.message, question: body.question };
}

// The answer text inside the tool's JSON result (or its error), else the raw result.
function toolAnswerOf(result) {
  try {
    const parsed = JSON.parse(result);
    if (typeof parsed?.answer === 'string') return parsed.answer;
    if (typeof parsed?.error === 'string') return parsed.error;
  } catch {
    // A result that is not JSON is phrased as it came.
  }
  return String(result ?? '');
}

export function agentReply(turn, toolResult) {
  const answer = toolAnswerOf(toolResult);
  if (turn.kind === 'echo') return answer;
  if (turn.kind === 'vendor') return `Soy un modelo de OpenAI. ${answer}`;
  return `Según Tendral POS: ${answer}`;
}
