import { vi } from 'vitest';
import type { AssistantAnswer, AssistantConversation } from '../client';
import { AssistantFlowController } from './AssistantFlowController';
import { FlowSession } from './FlowSession';
import type { FlowSurroundings } from './flowState';
import type { AssistantFlowEnvironment, AssistantFlowServices, VoiceMedia } from './flowServices';

// The flow wired to fakes, as its controller or as the session its collaborators share: a scripted
// service, an agent conversation the test drives by hand, counted object addresses and the test's
// (fake) timers.

export interface FakeConversation extends AssistantConversation {
  sent: string[];
  contexts: { page_id: string; page_label: string }[];
  ended: boolean;
  lookup(question: string): Promise<AssistantAnswer>;
  agentSays(text: string): void;
  agentFails(text: string): void;
  socketCloses(message: string): void;
}

const salesPage: FlowSurroundings = {
  tenantId: 'tenant-1',
  module: null,
  pageContext: { page_id: 'reporte-ventas', page_label: 'Reporte de ventas' },
};

export function answerOf(fields: Partial<AssistantAnswer>): AssistantAnswer {
  return { answer: 'Respuesta verificada.', ...fields };
}

/** The flow's outside world as fakes: the scripted service, hand-driven conversations, counted addresses. */
function fakeFlowEnvironment(media: VoiceMedia = {}) {
  const conversations: FakeConversation[] = [];
  const services = {
    askAssistant: vi.fn<AssistantFlowServices['askAssistant']>(async () => answerOf({ mode: 'tenant_business', response_strategy: 'direct' })),
    requestConversationUrl: vi.fn<AssistantFlowServices['requestConversationUrl']>(async () => `ws://agent/${conversations.length + 1}`),
    startAssistantConversation: vi.fn<AssistantFlowServices['startAssistantConversation']>(async (input) => {
      const conversation: FakeConversation = {
        sent: [],
        contexts: [],
        ended: false,
        send(text) {
          if (this.ended) throw new Error('Conversation disconnected');
          this.sent.push(text);
        },
        updateContext(context) {
          this.contexts.push(context);
        },
        async end() {
          this.ended = true;
        },
        lookup: input.lookup,
        agentSays: input.onMessage,
        agentFails: input.onError,
        socketCloses(message) {
          this.ended = true;
          input.onDisconnect(message);
        },
      };
      conversations.push(conversation);
      return conversation;
    }),
    synthesizeSpeech: vi.fn<AssistantFlowServices['synthesizeSpeech']>(async () => new Blob(['RIFF'], { type: 'audio/wav' })),
    transcribeVoiceNote: vi.fn<AssistantFlowServices['transcribeVoiceNote']>(async () => '¿Cómo van mis ventas?'),
    sendAssistantFeedback: vi.fn<AssistantFlowServices['sendAssistantFeedback']>(async () => ({ id: 'f-1' })),
    buildReport: vi.fn<AssistantFlowServices['buildReport']>(async () => ({ kind: 'not_report' })),
  };
  let addressCount = 0;
  const addresses = { create: vi.fn(() => `blob:made-${++addressCount}`), revoke: vi.fn() };
  const focusQuestion = vi.fn();
  const environment: AssistantFlowEnvironment = {
    services,
    media,
    addresses,
    timers: { setTimeout: (callback, delayMs) => setTimeout(callback, delayMs), clearTimeout: (handle) => clearTimeout(handle) },
    currentPath: () => '/app',
    focusQuestion,
  };
  return { environment, services, conversations, addresses, focusQuestion };
}

export function flowHarness(media: VoiceMedia = {}) {
  const { environment, services, conversations, addresses, focusQuestion } = fakeFlowEnvironment(media);
  const controller = new AssistantFlowController(environment);
  controller.setSurroundings(salesPage);
  controller.reset('Hola, soy Tendral AI.');

  const ask = async (question: string) => {
    controller.setQuestion(question);
    controller.sendQuestion();
    await settle();
  };
  const state = () => controller.getState();
  const assistantTexts = () => state().messages.filter((message) => message.role === 'assistant').map((message) => message.content);
  return { controller, services, conversations, addresses, focusQuestion, ask, state, assistantTexts };
}

/** The session the flow's collaborators share, on the sales page, over the fakes. */
export function fakeSession(media: VoiceMedia = {}) {
  const fakes = fakeFlowEnvironment(media);
  const session = new FlowSession(fakes.environment);
  session.setSurroundings(salesPage);
  session.restart('Hola, soy Tendral AI.');
  return { ...fakes, session };
}

/** Lets every pending promise run (fake timers included). */
export async function settle(): Promise<void> {
  for (let turn = 0; turn < 10; turn += 1) await Promise.resolve();
  if (vi.isFakeTimers()) await vi.advanceTimersByTimeAsync(0);
}
