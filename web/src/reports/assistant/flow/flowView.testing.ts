import { vi } from 'vitest';
import type { AssistantFlow } from './useAssistantFlow';

/** A flow as the widget would hold it, with every action a spy. */
export function flowView(overrides: Partial<AssistantFlow> = {}): AssistantFlow {
  const messages = overrides.messages ?? [{ id: 1, role: 'assistant' as const, content: 'Hola, soy Tendral AI.' }];
  return {
    messages,
    question: '',
    answering: false,
    slowNotice: false,
    transcribing: false,
    recording: false,
    ratings: {},
    reportTarget: null,
    reportText: '',
    reportScope: 'tenant_specific',
    feedbackSending: false,
    feedbackStatus: '',
    busy: false,
    onlyWelcome: messages.length === 1,
    messageCount: messages.length,
    reset: vi.fn(),
    setQuestion: vi.fn(),
    sendQuestion: vi.fn(),
    askSuggestion: vi.fn(),
    toggleRecording: vi.fn(),
    cancelRecording: vi.fn(),
    rate: vi.fn(),
    openReport: vi.fn(),
    closeReport: vi.fn(),
    setReportText: vi.fn(),
    setReportScope: vi.fn(),
    sendReport: vi.fn(),
    ...overrides,
  };
}
