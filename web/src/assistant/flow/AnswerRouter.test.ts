import { describe, expect, it, vi } from 'vitest';
import type { AssistantAnswer, AssistantConversation } from '../client';
import { AnswerRouter } from './AnswerRouter';
import type { AssistantMessage } from './assistantMessage';
import type { ReportReply } from './flowServices';
import { flowTexts } from './flowTexts';
import { answerOf, fakeSession, settle } from './flowTestHarness.testing';

const forTheAgent = answerOf({ answer: 'Hoy vendiste $ 120.000.', mode: 'tenant_business', outcome: 'answered', response_strategy: 'advisor_synthesis' });

/** A router over the shared session, with the conversation and the voice as plain fakes. */
function router() {
  const fakes = fakeSession();
  const conversation: AssistantConversation = { send: vi.fn(), updateContext: vi.fn(), end: vi.fn(async () => {}) };
  const conversations = { open: vi.fn(async () => conversation) };
  const voice = { replyBySpeech: vi.fn(), spokenReply: vi.fn(async () => ({})) };
  const answers = new AnswerRouter(fakes.session, conversations, voice);
  const replies = () => fakes.session.getState().messages.filter((message) => message.role === 'assistant').slice(1);
  return { ...fakes, conversation, conversations, voice, answers, replies };
}

describe('which way a question goes', () => {
  it.each<[string, ReportReply, AssistantAnswer, Omit<AssistantMessage, 'id' | 'role'>[], number]>([
    [
      'a report asked for: its workbook, never the service',
      { kind: 'generated', blob: new Blob(['xlsx']), fileName: 'ventas-marzo.xlsx', message: 'Listo: las ventas de marzo.' },
      answerOf({}),
      [{ content: 'Listo: las ventas de marzo.', report: { downloadUrl: 'blob:made-1', fileName: 'ventas-marzo.xlsx' }, provider: 'elevenlabs' }],
      0,
    ],
    [
      'a direct answer: shown as verified',
      { kind: 'not_report' },
      answerOf({ answer: 'Tienes 3 facturas vencidas.', mode: 'tenant_business', response_strategy: 'direct', preview: true }),
      [{ content: 'Tienes 3 facturas vencidas.', preview: true, provider: 'elevenlabs' }],
      0,
    ],
    ['an answer for the advisor: to the agent', { kind: 'not_report' }, forTheAgent, [], 1],
  ])('%s', async (_case, report, answer, shown, agentQuestions) => {
    const flow = router();
    flow.services.buildReport.mockResolvedValue(report);
    flow.services.askAssistant.mockResolvedValue(answer);
    flow.answers.ask('  ¿Cómo van mis ventas?  ');
    await settle();
    expect(flow.replies()).toEqual(shown.map((message) => expect.objectContaining({ role: 'assistant', ...message })));
    expect(flow.conversation.send).toHaveBeenCalledTimes(agentQuestions);
    expect(flow.services.askAssistant).toHaveBeenCalledTimes(report.kind === 'not_report' ? 1 : 0);
    expect(flow.session.getState().answering).toBe(agentQuestions > 0);
  });
});

describe("the answer kept for the agent's lookup", () => {
  it.each<[string, string, number]>([
    ['the same question however written, from the cache', '  ¿cómo van   MIS ventas? ', 1],
    ['another question, from the service', '¿Y la cartera?', 2],
  ])('answers %s', async (_case, lookedUp, serviceCalls) => {
    const flow = router();
    flow.services.askAssistant.mockResolvedValue(forTheAgent);
    flow.answers.ask('¿Cómo van mis ventas?');
    await settle();
    await flow.answers.lookUp(lookedUp);
    expect(flow.services.askAssistant).toHaveBeenCalledTimes(serviceCalls);
  });
});

describe('the spoken reply', () => {
  it.each<[string, (answers: AnswerRouter) => unknown, boolean]>([
    ['not wanted for a typed question', (answers) => answers.ask('¿Cuánto vendí?'), false],
    ['wanted for a spoken one', (answers) => answers.answerSpoken('¿Cuánto vendí?'), true],
  ])('is %s, and what the voice makes of it lands with the answer', async (_case, askIt, wanted) => {
    const flow = router();
    flow.voice.spokenReply.mockResolvedValue({ audioUrl: 'blob:voz' });
    askIt(flow.answers);
    await settle();
    expect(flow.voice.replyBySpeech).toHaveBeenCalledWith(wanted);
    expect(flow.voice.spokenReply).toHaveBeenCalledWith('Respuesta verificada.', flowTexts.speechFailed, 0);
    expect(flow.replies()).toEqual([expect.objectContaining({ content: 'Respuesta verificada.', audioUrl: 'blob:voz' })]);
  });
});
