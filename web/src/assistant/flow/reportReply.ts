import type { TaskId } from '../../core/workspace/workspaceTasks';
import { buildAssistantReport, type AssistantReportReads } from '../reportRequests';
import { flowTexts } from './flowTexts';
import type { ReportReply } from './flowServices';

// A report of a task the operator is not offered is told as the service tells a refused read.
export async function reportReply(
  question: string,
  tenantId: string,
  reads: AssistantReportReads,
  isTaskOffered: (taskId: TaskId) => boolean,
  now = new Date(),
): Promise<ReportReply> {
  const answer = await buildAssistantReport(question, tenantId, reads, { isTaskOffered, now });
  if (answer.kind === 'not_offered') throw new Error(flowTexts.noReportAccess);
  return answer;
}
