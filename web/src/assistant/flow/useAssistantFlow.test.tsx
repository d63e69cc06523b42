import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { AssistantPageContext } from '../assistantContext';
import { fakeReportReads } from '../reportRequests/assistantReportFakes.testing';
import { useAssistantFlow, type AssistantFlowInputs } from './useAssistantFlow';

// The hook over the real client entry, whose network calls are replaced here.
const agent = vi.hoisted(() => ({ sent: [] as string[], contexts: [] as unknown[], ended: 0, say: (_text: string) => {} }));

vi.mock('../client', async (original) => ({
  ...(await original<typeof import('../client')>()),
  askAssistant: vi.fn(async () => ({ answer: 'Verificada.', mode: 'tenant_business', outcome: 'answered', response_strategy: 'advisor_synthesis' })),
  requestConversationUrl: vi.fn(async () => 'ws://agent/1'),
  startAssistantConversation: vi.fn(async (input: { onMessage(text: string): void }) => {
    agent.say = input.onMessage;
    return {
      send: (text: string) => agent.sent.push(text),
      updateContext: (context: unknown) => agent.contexts.push(context),
      end: async () => {
        agent.ended += 1;
      },
    };
  }),
}));

function inputs(pageContext: AssistantPageContext, isTaskOffered: AssistantFlowInputs['isTaskOffered'] = () => true): AssistantFlowInputs {
  return { tenantId: 'tenant-1', module: null, pageContext, isTaskOffered, reportReads: fakeReportReads(), focusQuestion: vi.fn() };
}

const sales = { page_id: 'reporte-ventas', page_label: 'Reporte de ventas' };

afterEach(() => {
  agent.sent.length = 0;
  agent.contexts.length = 0;
  agent.ended = 0;
});

describe('useAssistantFlow', () => {
  it('answers through the agent, tells it of a new page, and ends it when the widget goes away', async () => {
    const { result, rerender, unmount } = renderHook((props: AssistantFlowInputs) => useAssistantFlow(props), { initialProps: inputs(sales) });
    act(() => result.current.reset('Hola.'));
    expect(result.current).toMatchObject({ onlyWelcome: true, messageCount: 1, busy: false });
    act(() => result.current.setQuestion('¿Cómo van mis ventas?'));
    await act(async () => result.current.sendQuestion());
    expect(agent.sent).toEqual(['¿Cómo van mis ventas?']);
    expect(result.current.busy).toBe(true);
    await act(async () => agent.say('Vas muy bien.'));
    expect(result.current.messages.at(-1)).toMatchObject({ role: 'assistant', content: 'Vas muy bien.' });

    rerender(inputs({ page_id: 'cartera', page_label: 'Cartera', cash_draft: undefined }));
    expect(agent.contexts).toEqual([{ page_id: 'cartera', page_label: 'Cartera' }]);
    unmount();
    expect(agent.ended).toBe(1);
  });

  it('refuses a report the operator is not offered, from the access of the latest render', async () => {
    const { result, rerender } = renderHook((props: AssistantFlowInputs) => useAssistantFlow(props), { initialProps: inputs(sales) });
    rerender(inputs(sales, () => false));
    act(() => result.current.reset('Hola.'));
    act(() => result.current.setQuestion('reporte de ventas de hoy'));
    await act(async () => result.current.sendQuestion());
    expect(result.current.messages.at(-1)).toMatchObject({ content: 'Tu usuario no tiene acceso a esa información.' });
  });
});
