// Public entry of the conversation flow for the assistant widget.
export { useAssistantFlow, type AssistantFlow, type AssistantFlowInputs } from './useAssistantFlow';
export { AssistantMessageList } from './AssistantMessageList';
export { AssistantTypingIndicator } from './AssistantTypingIndicator';
export { AssistantFeedbackArea } from './AssistantFeedbackArea';
