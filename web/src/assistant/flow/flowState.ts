import type { AssistantPageContext } from '../assistantContext';
import { welcomeMessageId, type AssistantMessage, type FeedbackTarget, type MessageRating } from './assistantMessage';

// What the assistant's view reads of the conversation flow, and where the widget stands.

export type ReportScope = 'tenant_specific' | 'product_general';

export interface AssistantFlowState {
  messages: AssistantMessage[];
  question: string;
  answering: boolean;
  slowNotice: boolean;
  transcribing: boolean;
  recording: boolean;
  ratings: Readonly<Record<number, MessageRating>>;
  reportTarget: FeedbackTarget | null;
  reportText: string;
  reportScope: ReportScope;
  feedbackSending: boolean;
  feedbackStatus: string;
}

/** Where the widget stands: read at the moment each step needs it. */
export interface FlowSurroundings {
  tenantId: string;
  module: string | null;
  pageContext: AssistantPageContext | null;
}

/** The state of a transcript that holds only the welcome (none while the text is empty). */
export function initialFlowState(welcomeText: string): AssistantFlowState {
  return {
    messages: welcomeText ? [{ id: welcomeMessageId, role: 'assistant', content: welcomeText }] : [],
    question: '',
    answering: false,
    slowNotice: false,
    transcribing: false,
    recording: false,
    ratings: {},
    reportTarget: null,
    reportText: '',
    reportScope: 'tenant_specific',
    feedbackSending: false,
    feedbackStatus: '',
  };
}
