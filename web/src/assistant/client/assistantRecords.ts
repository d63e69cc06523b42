import type { AssistantPageContext } from '../assistantContext';

// The records exchanged with the tenant-support service. Keys are the service's own (snake case).

/** What the page context adds to a question: the page and the question asked before this one. */
export type AssistantQuestionContext = Partial<AssistantPageContext> & { previous_user_question?: string };

export interface AssistantQuestion {
  app_version: string;
  context?: AssistantQuestionContext;
  module?: string;
  question: string;
}

/** A verified answer; only `answer` is sure to be there, the service may add further fields. */
export interface AssistantAnswer {
  answer: string;
  mode?: string;
  outcome?: string;
  facts?: unknown[];
  response_strategy?: string;
  version_status?: string | null;
  analysis_depth?: string;
  as_of?: string;
  knowledge_release?: string;
  limitations?: unknown;
  pos_version?: string | null;
  recommendations?: unknown[];
  ai?: { status?: string };
  preview?: boolean;
}

export type AssistantFeedbackKind = 'helpful' | 'not_helpful' | 'bug';
export type AssistantFeedbackScope = 'tenant_specific' | 'product_general';

export interface AssistantFeedback {
  app_version: string;
  correlation_id: string | null;
  description: string | null;
  kind: AssistantFeedbackKind;
  module: string;
  occurred_at: string;
  page: string;
  scope: AssistantFeedbackScope | null;
}

/** What the service answers to a rating or a report; an incident code comes with problems. */
export interface AssistantFeedbackResult {
  id?: string;
  incident_id?: string | null;
}
