import { assistantClientTexts } from './assistantClientTexts';
import type { AssistantAnswer } from './assistantRecords';

export type AssistantLookup = (question: string) => Promise<AssistantAnswer>;

// What the agent may read of a verified answer, in this key order, with the defaults it expects.
function toolAnswer(answer: AssistantAnswer): Record<string, unknown> {
  return {
    analysis_depth: answer.analysis_depth ?? 'factual',
    answer: answer.answer,
    as_of: answer.as_of,
    facts: answer.facts ?? [],
    ...(answer.knowledge_release !== undefined ? { knowledge_release: answer.knowledge_release } : {}),
    limitations: answer.limitations,
    mode: answer.mode,
    outcome: answer.outcome,
    pos_version: answer.pos_version ?? null,
    version_status: answer.version_status ?? null,
    recommendations: answer.recommendations ?? [],
    response_strategy: answer.response_strategy ?? 'direct',
  };
}

/** The client tool through which the agent looks facts up again; it always answers a JSON text. */
export function consultTendralPosTool(lookup: AssistantLookup): (parameters: unknown) => Promise<string> {
  return async (parameters) => {
    const question = typeof parameters === 'object' && parameters !== null ? (parameters as { question?: unknown }).question : undefined;
    if (typeof question !== 'string' || !question.trim()) return JSON.stringify({ error: assistantClientTexts.toolNeedsQuestion });
    try {
      return JSON.stringify(toolAnswer(await lookup(question.trim())));
    } catch (error) {
      const message = error instanceof Error && error.message ? error.message : assistantClientTexts.toolLookupFailed;
      return JSON.stringify({ error: message });
    }
  };
}
