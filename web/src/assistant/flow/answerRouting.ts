import type { AssistantAnswer } from '../client';

// Which way a verified answer goes: shown as it is, or phrased by the agent with the answer in reserve.

/** Guides with a known version, and direct answers from the tenant's data, need no agent. */
export function answersDirectly(answer: AssistantAnswer): boolean {
  if (answer.mode === 'product_knowledge' && answer.version_status != null) return true;
  return answer.response_strategy !== 'advisor_synthesis' && (answer.mode === 'tenant_business' || answer.outcome === 'answered');
}

export function keepsAnswerInReserve(answer: AssistantAnswer): boolean {
  return answer.response_strategy === 'advisor_synthesis';
}

/** An agent text that departs from an answer backed by the tenant's figures loses to that answer. */
export function preferVerifiedAnswer(reserve: AssistantAnswer, agentText: string): boolean {
  return (
    reserve.mode === 'tenant_business' &&
    reserve.outcome === 'answered' &&
    (reserve.facts?.length ?? 0) > 0 &&
    agentText.trim() !== reserve.answer.trim()
  );
}
