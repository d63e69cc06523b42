// The assistant's service client: requests to the tenant-support service, the agent conversation
// and the filters every shown answer passes.
export { askAssistant, type AskAssistantInput } from './askAssistant';
export { assistantHttpError } from './assistantHttpError';
export type {
  AssistantAnswer,
  AssistantFeedbackKind,
  AssistantFeedbackResult,
  AssistantFeedbackScope,
  AssistantQuestionContext,
} from './assistantRecords';
export { getAssistantSession, type AssistantSession } from './assistantSession';
export { conversationErrorText } from './conversationErrorText';
export { formatAnswerText } from './formatAnswerText';
export { guardAnswerIdentity } from './guardAnswerIdentity';
export { isFollowUpQuestion } from './isFollowUpQuestion';
export { requestConversationUrl } from './requestConversationUrl';
export { sendAssistantFeedback, type AssistantFeedbackInput } from './sendAssistantFeedback';
export {
  startAssistantConversation,
  type AssistantConversation,
  type AssistantConversationContext,
  type AssistantConversationInput,
} from './startAssistantConversation';
export { synthesizeSpeech } from './synthesizeSpeech';
export { transcribeVoiceNote } from './transcribeVoiceNote';
export { warmTenantSupport } from './warmTenantSupport';
export type { AssistantLookup } from './consultTendralPosTool';
