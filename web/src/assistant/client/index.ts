// The assistant's service client: requests to the tenant-support service, the agent conversation
// and the filters every shown answer passes.
export { askAssistant } from './askAssistant';
export type { AssistantAnswer, AssistantFeedbackResult, AssistantQuestionContext } from './assistantRecords';
export { conversationErrorText } from './conversationErrorText';
export { formatAnswerText } from './formatAnswerText';
export { guardAnswerIdentity } from './guardAnswerIdentity';
export { isFollowUpQuestion } from './isFollowUpQuestion';
export { requestConversationUrl } from './requestConversationUrl';
export { sendAssistantFeedback } from './sendAssistantFeedback';
export { startAssistantConversation, type AssistantConversation } from './startAssistantConversation';
export { synthesizeSpeech } from './synthesizeSpeech';
export { transcribeVoiceNote } from './transcribeVoiceNote';
export { warmTenantSupport } from './warmTenantSupport';
