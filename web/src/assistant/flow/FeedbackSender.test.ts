import { describe, expect, it } from 'vitest';
import type { FeedbackTarget } from './assistantMessage';
import { FeedbackSender } from './FeedbackSender';
import type { AssistantFlowState } from './flowState';
import { fakeSession, settle } from './flowTestHarness.testing';

function feedback() {
  const fakes = fakeSession();
  return { ...fakes, feedback: new FeedbackSender(fakes.session) };
}

describe('a rating', () => {
  it.each<[string, Partial<AssistantFlowState>, number]>([
    ['is sent for a message not rated yet', {}, 1],
    ['waits while another feedback is sent', { feedbackSending: true }, 0],
    ['is not sent twice for a message', { ratings: { 3: 'helpful' } }, 0],
  ])('%s', async (_case, state, sent) => {
    const flow = feedback();
    flow.session.update(state);
    flow.feedback.rate(3);
    await settle();
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledTimes(sent);
  });

  it('lands in no later generation', async () => {
    const flow = feedback();
    flow.feedback.rate(3);
    flow.session.endGeneration();
    await settle();
    expect(flow.session.getState()).toMatchObject({ ratings: {}, feedbackSending: true, feedbackStatus: '' });
  });
});

describe('a problem report', () => {
  it.each<[string, FeedbackTarget, string, AssistantFlowState['ratings']]>([
    ['of a problem rates no message', { kind: 'bug' }, 'bug', {}],
    ['behind a thumbs-down rates its message', { kind: 'not_helpful', messageId: 3 }, 'not_helpful', { 3: 'not_helpful' }],
  ])('%s and closes its form', async (_case, target, kind, ratings) => {
    const flow = feedback();
    flow.feedback.openReport(target);
    flow.feedback.setReportScope('product_general');
    flow.feedback.setReportText(' No guarda la compra. ');
    flow.feedback.sendReport();
    await settle();
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledWith(
      expect.objectContaining({ kind, description: 'No guarda la compra.', scope: 'product_general' }),
    );
    expect(flow.session.getState()).toMatchObject({ ratings, reportTarget: null, feedbackSending: false });
  });

  it('keeps its form open while it is sent', () => {
    const flow = feedback();
    flow.feedback.openReport({ kind: 'bug' });
    flow.feedback.setReportText('No guarda la compra.');
    flow.feedback.sendReport();
    flow.feedback.closeReport();
    expect(flow.session.getState()).toMatchObject({ reportTarget: { kind: 'bug' }, feedbackSending: true });
  });
});
