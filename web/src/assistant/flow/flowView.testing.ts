import { vi } from 'vitest';
import { initialFlowState } from './flowState';
import type { AssistantFlow } from './useAssistantFlow';

/** A flow as the widget would hold it, with every action a spy. */
export function flowView(overrides: Partial<AssistantFlow> = {}): AssistantFlow {
  const state = initialFlowState('Hola, soy Tendral AI.');
  const messages = overrides.messages ?? state.messages;
  return {
    ...state,
    messages,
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
