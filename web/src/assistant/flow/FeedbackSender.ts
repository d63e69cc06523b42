import type { FeedbackTarget } from './assistantMessage';
import { failureText } from './failureText';
import type { FlowSession } from './FlowSession';
import { flowTexts } from './flowTexts';
import type { ReportScope } from './flowState';

// Ratings and problem reports: a thumbs-up sent once per message, and a report (of a problem, or
// behind a thumbs-down) written in its form and sent with the page it was made on.
export class FeedbackSender {
  constructor(private readonly session: FlowSession) {}

  rate(messageId: number): void {
    void this.sendRating(messageId);
  }

  openReport(target: FeedbackTarget): void {
    this.session.update({ reportTarget: target, reportText: '', reportScope: 'tenant_specific', feedbackStatus: '' });
  }

  closeReport(): void {
    if (!this.session.getState().feedbackSending) this.session.update({ reportTarget: null });
  }

  setReportText(reportText: string): void {
    this.session.update({ reportText });
  }

  setReportScope(reportScope: ReportScope): void {
    this.session.update({ reportScope });
  }

  sendReport(): void {
    void this.sendProblemReport();
  }

  private async sendRating(messageId: number): Promise<void> {
    const { session } = this;
    if (session.getState().feedbackSending || session.getState().ratings[messageId]) return;
    const generation = session.currentGeneration();
    session.update({ feedbackSending: true, feedbackStatus: '' });
    try {
      await session.environment.services.sendAssistantFeedback({ tenantId: session.surroundings().tenantId, kind: 'helpful', ...this.feedbackPlace() });
      if (!session.isCurrent(generation)) return;
      session.update({ ratings: { ...session.getState().ratings, [messageId]: 'helpful' }, feedbackStatus: flowTexts.ratingThanks });
    } catch (error) {
      if (!session.isCurrent(generation)) return;
      session.update({ feedbackStatus: failureText(error, flowTexts.ratingFailed) });
    } finally {
      if (session.isCurrent(generation)) session.update({ feedbackSending: false });
    }
  }

  private async sendProblemReport(): Promise<void> {
    const { session } = this;
    const { reportTarget: target, reportText, reportScope, feedbackSending } = session.getState();
    const description = reportText.trim();
    if (!target || feedbackSending || description.length < 3) return;
    const generation = session.currentGeneration();
    session.update({ feedbackSending: true, feedbackStatus: '' });
    try {
      const result = await session.environment.services.sendAssistantFeedback({
        tenantId: session.surroundings().tenantId,
        kind: target.kind,
        description,
        scope: reportScope,
        ...this.feedbackPlace(),
      });
      if (!session.isCurrent(generation)) return;
      const { ratings } = session.getState();
      const rated = target.messageId === undefined ? ratings : { ...ratings, [target.messageId]: 'not_helpful' as const };
      const feedbackStatus = result.incident_id
        ? `${flowTexts.reportSentWithCode} ${result.incident_id.slice(0, 8)}.`
        : flowTexts.reportSent;
      session.update({ ratings: rated, reportTarget: null, feedbackStatus });
    } catch (error) {
      if (!session.isCurrent(generation)) return;
      session.update({ feedbackStatus: failureText(error, flowTexts.reportFailed) });
    } finally {
      if (session.isCurrent(generation)) session.update({ feedbackSending: false });
    }
  }

  /** The module and page a feedback is filed under: what the widget knows, the address at least. */
  private feedbackPlace(): { module: string; page: string } {
    const { module, pageContext } = this.session.surroundings();
    return {
      module: module || pageContext?.page_label || pageContext?.page_id || 'tendral-ai',
      page: pageContext?.page_id || this.session.environment.currentPath(),
    };
  }
}
