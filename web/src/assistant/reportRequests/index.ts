// What the assistant's conversation flow and the composition root use of report requests.
export type { AssistantReportReads } from './assistantReportReads';
export { buildAssistantReport } from './buildAssistantReport';
export type { GeneratedReport } from './reportRequestRecords';
