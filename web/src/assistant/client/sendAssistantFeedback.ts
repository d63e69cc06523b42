import { appBuildInfo } from '../../core/workspace/appBuildInfo';
import { assistantClientTexts } from './assistantClientTexts';
import { assistantHttpError } from './assistantHttpError';
import type { AssistantFeedback, AssistantFeedbackKind, AssistantFeedbackResult, AssistantFeedbackScope } from './assistantRecords';
import { getAssistantSession } from './assistantSession';
import { authorizedRequest, readJsonOrNone } from './tenantSupportRequest';

export interface AssistantFeedbackInput {
  tenantId: string;
  kind: AssistantFeedbackKind;
  description?: string | null;
  module?: string | null;
  page?: string | null;
  scope?: AssistantFeedbackScope | null;
}

const feedbackLimitMs = 15_000;

function trimmedOrNull(text: string | null | undefined): string | null {
  const trimmed = (text ?? '').trim();
  return trimmed || null;
}

function feedbackOf(body: unknown): AssistantFeedbackResult | null {
  if (typeof body !== 'object' || body === null || !('feedback' in body)) return null;
  const feedback = (body as { feedback: unknown }).feedback;
  return typeof feedback === 'object' && feedback !== null && !Array.isArray(feedback) ? (feedback as AssistantFeedbackResult) : null;
}

/** Records a rating or a problem report; answers what the service stored. */
export async function sendAssistantFeedback(input: AssistantFeedbackInput): Promise<AssistantFeedbackResult> {
  const session = await getAssistantSession(input.tenantId);
  const body: AssistantFeedback = {
    app_version: appBuildInfo.version,
    correlation_id: null,
    description: trimmedOrNull(input.description),
    kind: input.kind,
    module: trimmedOrNull(input.module) ?? 'tendral-ai',
    occurred_at: new Date().toISOString(),
    page: trimmedOrNull(input.page) ?? window.location.pathname,
    scope: input.scope ?? null,
  };
  const reply = await authorizedRequest(session, '/v1/assistant/feedback', { method: 'POST', body }, feedbackLimitMs, readJsonOrNone);
  if (!reply.answered) throw new Error(assistantClientTexts.feedbackFailed);
  const feedback = reply.ok ? feedbackOf(reply.body) : null;
  if (!feedback) throw new Error(assistantHttpError(reply.status, assistantClientTexts.feedbackFailed));
  return feedback;
}
