// Public entry of the assistant: the floating widget and its suggestion bar with the widget's
// stored state, which the composition root draws; the reads its workbooks are built from, which
// the root gathers; and the page context pages publish for it.
export { AssistantWidget } from './widget/AssistantWidget';
export { AssistantNudge } from './widget/AssistantNudge';
export { readSupportWidgetState, writeSupportWidgetState } from './widget/supportWidgetState';
export type { AssistantReportReads } from './reportRequests';
export {
  publishAssistantContext,
  subscribeAssistantContext,
  type AssistantPageContext,
  type CashDraftContext,
} from './assistantContext';
