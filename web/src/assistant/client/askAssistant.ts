import { appBuildInfo } from '../../core/workspace/appBuildInfo';
import { assistantClientTexts } from './assistantClientTexts';
import type { AssistantAnswer, AssistantQuestion, AssistantQuestionContext } from './assistantRecords';
import { getAssistantSession } from './assistantSession';
import { authorizedRequest, readJsonOrNone, type TenantSupportReply } from './tenantSupportRequest';

export interface AskAssistantInput {
  tenantId: string;
  question: string;
  module?: string | null;
  context?: AssistantQuestionContext | null;
}

const firstAttemptLimitMs = 90_000;
const secondAttemptLimitMs = 60_000;
// The service is often waking up or briefly overloaded; these are worth one more try.
const passingStatuses = new Set([408, 429, 502, 503, 504]);

function worthRetrying(reply: TenantSupportReply<unknown>): boolean {
  return !reply.answered || passingStatuses.has(reply.status);
}

function hasAnswerKey(body: unknown): body is AssistantAnswer {
  return typeof body === 'object' && body !== null && !Array.isArray(body) && 'answer' in body;
}

function failureText(status: number): string {
  if (status === 401) return assistantClientTexts.sessionExpired;
  if (status === 403) return assistantClientTexts.noAccessToData;
  return assistantClientTexts.questionFailed;
}

/** Asks the tenant-support service for a verified answer, trying once more on a passing failure. */
export async function askAssistant(input: AskAssistantInput): Promise<AssistantAnswer> {
  const session = await getAssistantSession(input.tenantId);
  const body: AssistantQuestion = { app_version: appBuildInfo.version, question: input.question.trim() };
  if (input.context) body.context = input.context;
  if (input.module) body.module = input.module;

  const send = (limitMs: number) =>
    authorizedRequest(session, '/v1/assistant/questions', { method: 'POST', body }, limitMs, readJsonOrNone);
  let reply = await send(firstAttemptLimitMs);
  if (worthRetrying(reply)) reply = await send(secondAttemptLimitMs);

  if (!reply.answered) throw new Error(assistantClientTexts.questionInterrupted);
  if (!reply.ok || !hasAnswerKey(reply.body)) throw new Error(failureText(reply.status));
  return reply.body;
}
