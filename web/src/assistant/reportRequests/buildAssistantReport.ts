// The assistant's answer to a question that may ask for a report: the workbook when the question
// names one the user may see, what it asks back when the kind is missing, and "not_report" for
// anything else. A report of a task the user is not offered is refused before any read: the
// screens would not show it, and a read the server refuses would reset the user's access.
import type { TaskId } from '../../core/workspace/workspaceTasks';
import type { AssistantReportReads } from './assistantReportReads';
import { buildReadyReport } from './buildReadyReport';
import { ReportRecognizer } from './reportRecognizer';
import { reportTaskIds, type AssistantReportOrder, type GeneratedReport, type NotReadyReportRequest } from './reportRequestRecords';

interface ReportNotOffered {
  kind: 'not_offered';
  order: AssistantReportOrder;
}

export type AssistantReportAnswer = NotReadyReportRequest | ReportNotOffered | GeneratedReport;

export interface AssistantReportAccess {
  isTaskOffered(taskId: TaskId): boolean;
  now?: Date;
}

export async function buildAssistantReport(
  question: string,
  tenantId: string,
  reads: AssistantReportReads,
  { isTaskOffered, now = new Date() }: AssistantReportAccess,
): Promise<AssistantReportAnswer> {
  const recognized = ReportRecognizer(question, now);
  if (recognized.kind !== 'ready') return recognized;
  if (!isTaskOffered(reportTaskIds[recognized.request.kind])) return { kind: 'not_offered', order: recognized.request };
  return buildReadyReport(recognized.request, tenantId, reads);
}
