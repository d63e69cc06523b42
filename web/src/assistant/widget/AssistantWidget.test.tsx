import { act, fireEvent, render, screen } from '@testing-library/react';
import { useEffect, useState } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { TaskId } from '../../core/workspace/workspaceTasks';
import { openAssistantWithPrompt, publishAssistantContext, type AssistantPageContext } from '../assistantContext';
import type { AssistantFlow, AssistantFlowInputs } from '../flow';
import type { AssistantReportReads } from '../reportRequests';
import { AssistantWidget, type AssistantWidgetProps } from './AssistantWidget';
import { readSupportWidgetState } from './supportWidgetState';

// The flow is the conversation's business; here it is a recorder of what the frame asks of it.
const flowCalls = vi.hoisted(() => ({ resets: [] as string[], cancels: 0, inputs: [] as AssistantFlowInputs[] }));

vi.mock('../client', () => ({ warmTenantSupport: vi.fn(async () => undefined) }));
vi.mock('../flow', () => ({
  useAssistantFlow(inputs: AssistantFlowInputs): Partial<AssistantFlow> {
    const [question, setQuestion] = useState('');
    flowCalls.inputs.push(inputs);
    return {
      question,
      setQuestion,
      busy: false,
      transcribing: false,
      recording: false,
      onlyWelcome: true,
      messageCount: 1,
      reset: (welcome: string) => flowCalls.resets.push(welcome),
      sendQuestion: vi.fn(),
      askSuggestion: vi.fn(),
      toggleRecording: vi.fn(),
      cancelRecording: () => {
        flowCalls.cancels += 1;
      },
    };
  },
  AssistantMessageList: () => null,
  AssistantTypingIndicator: () => null,
  AssistantFeedbackArea: () => null,
}));

const longWelcome = /^¡Bienvenido a Tendral POS, Tienda Norte! Soy Tendral AI\./;
const shortWelcome = 'Hola, soy Tendral AI. Puedo ayudarte con el POS y, según tus permisos, revisar inventario, clientes, ventas y cartera de Tienda Norte.';

function widgetInputs(props: Partial<AssistantWidgetProps> = {}): AssistantWidgetProps {
  return {
    hidden: false,
    module: 'cuadre-caja',
    onHide: vi.fn(),
    onShow: vi.fn(),
    pageId: 'cuadre-caja',
    pageLabel: 'Cuadre de caja',
    tenantId: 'tenant-norte',
    tenantName: 'Tienda Norte',
    isTaskOffered: () => true,
    reportReads: {} as AssistantReportReads,
    ...props,
  };
}

function widget(props: Partial<AssistantWidgetProps> = {}) {
  const inputs = widgetInputs(props);
  return { inputs, ...render(<AssistantWidget {...inputs} />) };
}

const launcher = () => screen.getByRole('button', { name: 'Abrir asistente Tendral AI' });
const panel = () => screen.queryByRole('dialog', { name: 'Asistente Tendral AI' });
const root = () => screen.getByTestId('assistant-widget');

function drag(target: Element, distance: number) {
  fireEvent.pointerDown(target, { button: 0, pointerId: 7, clientX: 100, clientY: 100 });
  fireEvent.pointerMove(window, { pointerId: 7, clientX: 100 - distance, clientY: 100 });
  fireEvent.pointerUp(window, { pointerId: 7, clientX: 100 - distance, clientY: 100 });
  fireEvent.click(target);
}

beforeEach(() => {
  window.localStorage.clear();
  flowCalls.resets.length = 0;
  flowCalls.cancels = 0;
  flowCalls.inputs.length = 0;
  window.innerWidth = 1440;
  window.innerHeight = 900;
});

describe('assistant widget frame', () => {
  it('greets a tenant at length once, showing a hidden widget, and briefly with the panel closed afterwards', () => {
    const first = widget({ hidden: true });
    expect(first.inputs.onShow).toHaveBeenCalledTimes(1);
    expect(flowCalls.resets).toEqual([expect.stringMatching(longWelcome)]);
    first.unmount();

    const second = widget();
    expect(second.inputs.onShow).not.toHaveBeenCalled();
    expect(flowCalls.resets.at(-1)).toBe(shortWelcome);
    expect(panel()).toBeNull();
  });

  it("keeps the first welcome's question focused while the task beneath takes the focus, until the operator acts", async () => {
    const pageField = document.body.appendChild(document.createElement('input'));
    widget();
    const question = screen.getByRole('textbox', { name: 'Escribe tu pregunta' });
    expect(document.activeElement).toBe(question);

    // The task loads after the welcome, focuses its own first field, then drops it.
    pageField.focus();
    pageField.remove();
    await act(() => new Promise(requestAnimationFrame));
    expect(document.activeElement).toBe(question);

    const chosen = document.body.appendChild(document.createElement('input'));
    fireEvent.pointerDown(chosen);
    chosen.focus();
    await act(() => new Promise(requestAnimationFrame));
    expect(document.activeElement).toBe(chosen);
    chosen.remove();
  });

  it('starts again on a change of tenant name, with the short welcome', () => {
    window.localStorage.setItem('tendral-pos:support-welcome:v1:tenant-norte', 'true');
    const { rerender, inputs } = widget();
    rerender(<AssistantWidget {...inputs} tenantName="Tienda Sur" />);
    expect(flowCalls.resets).toEqual([shortWelcome, shortWelcome.replace('Tienda Norte', 'Tienda Sur')]);
  });

  it.each([
    { distance: 4, opens: true, stored: null },
    { distance: 10, opens: false, stored: { x: 1332, y: 804 } },
  ])('a $distance px drag of the launcher: opens the panel $opens, stores $stored', ({ distance, opens, stored }) => {
    window.localStorage.setItem('tendral-pos:support-welcome:v1:tenant-norte', 'true');
    widget();
    drag(launcher(), distance);
    expect(panel() !== null).toBe(opens);
    expect(readSupportWidgetState().position).toEqual(stored);
    expect(root().dataset.positioned).toBe(String(stored !== null));
    if (stored) expect([root().style.left, root().style.top]).toEqual([`${stored.x}px`, `${stored.y}px`]);
  });

  it('drags by the panel header but not from its buttons', () => {
    widget();
    const header = screen.getByTitle('Arrastra esta zona para mover el chat');
    fireEvent.pointerDown(screen.getByRole('button', { name: 'Cerrar asistente' }), { button: 0, pointerId: 3, clientX: 50, clientY: 50 });
    fireEvent.pointerMove(window, { pointerId: 3, clientX: 0, clientY: 0 });
    expect(root().dataset.dragging).toBe('false');
    fireEvent.pointerDown(header, { button: 0, pointerId: 4, clientX: 50, clientY: 50 });
    fireEvent.pointerMove(window, { pointerId: 4, clientX: 0, clientY: 0 });
    fireEvent.pointerUp(window, { pointerId: 4 });
    expect(readSupportWidgetState().position).toEqual({ x: 1292, y: 754 });
  });

  it('minimises on Escape inside the panel, and the key reaches no page listener', () => {
    const pageHeard = vi.fn();
    window.addEventListener('keydown', pageHeard);
    widget();
    const field = screen.getByRole('textbox', { name: 'Escribe tu pregunta' });
    expect(document.activeElement).toBe(field);
    fireEvent.keyDown(field, { key: 'Escape' });
    window.removeEventListener('keydown', pageHeard);
    expect(panel()).toBeNull();
    expect(pageHeard).not.toHaveBeenCalled();
    expect(flowCalls.cancels).toBe(1);
    expect(document.activeElement).toBe(launcher());
  });

  it('hides from the header, stopping a recording and telling the shell', () => {
    const { inputs } = widget();
    fireEvent.click(screen.getByRole('button', { name: 'Ocultar Tendral AI' }));
    expect(inputs.onHide).toHaveBeenCalledTimes(1);
    expect(flowCalls.cancels).toBe(1);
  });

  it('opens on an open request with its prompt in the field, unsent; an empty prompt keeps the field', () => {
    window.localStorage.setItem('tendral-pos:support-welcome:v1:tenant-norte', 'true');
    const { inputs, rerender } = widget({ hidden: true });
    act(() => openAssistantWithPrompt('Analiza mi cartera'));
    expect(inputs.onShow).toHaveBeenCalledTimes(1);
    rerender(<AssistantWidget {...inputs} hidden={false} />);
    const field = screen.getByRole('textbox', { name: 'Escribe tu pregunta' });
    expect([panel() !== null, (field as HTMLTextAreaElement).value, document.activeElement]).toEqual([true, 'Analiza mi cartera', field]);
    act(() => openAssistantWithPrompt(''));
    expect((field as HTMLTextAreaElement).value).toBe('Analiza mi cartera');
    expect(screen.getByTestId('assistant-widget').querySelector('img')?.getAttribute('src')).toBe('/brands/tendral-ai-thinking.jpg');
  });

  it('takes the published context of the open page only, and drops it when the tab changes', () => {
    const cashDraft = { branch_id: 'b1', cash_expenses_cop: 0, counted_cop: 90_000, expected_cop: 100_000, other_income_cop: 0, safeguarded_cash_cop: 0 };
    const { inputs, rerender } = widget();
    const lastContext = () => flowCalls.inputs.at(-1)!.pageContext;
    act(() => publishAssistantContext({ page_id: 'inventario', page_label: 'Inventario', cash_draft: cashDraft }));
    act(() => publishAssistantContext(null));
    expect(lastContext()).toEqual({ page_id: 'cuadre-caja', page_label: 'Cuadre de caja' });
    const cashContext: AssistantPageContext = { page_id: 'cuadre-caja', page_label: 'Cuadre de caja', cash_draft: cashDraft };
    act(() => publishAssistantContext(cashContext));
    expect(lastContext()).toEqual(cashContext);
    rerender(<AssistantWidget {...inputs} pageId="inventario" pageLabel="Inventario" />);
    expect(lastContext()).toEqual({ page_id: 'inventario', page_label: 'Inventario' });
  });

  it('closes the panel and stops a recording when the shell hides it, and stays closed when shown again', () => {
    const { inputs, rerender } = widget();
    expect(panel()).not.toBeNull();
    rerender(<AssistantWidget {...inputs} hidden />);
    expect(flowCalls.cancels).toBe(1);
    rerender(<AssistantWidget {...inputs} hidden={false} />);
    expect(panel()).toBeNull();
    expect(inputs.onHide).not.toHaveBeenCalled();
  });

  it('hears a page that publishes its context as its tab becomes the open one', () => {
    const cashContext: AssistantPageContext = {
      page_id: 'cuadre-caja',
      page_label: 'Cuadre de caja',
      cash_draft: { branch_id: 'b1', cash_expenses_cop: 0, counted_cop: 90_000, expected_cop: 100_000, other_income_cop: 0, safeguarded_cash_cop: 0 },
    };
    // Like the cash page: drawn before the widget, publishing from an effect while its tab is active.
    function CashPage({ active }: { active: boolean }) {
      useEffect(() => {
        if (!active) return undefined;
        publishAssistantContext(cashContext);
        return () => publishAssistantContext(null);
      }, [active]);
      return null;
    }
    const inputs = widgetInputs();
    const workspace = (pageId: TaskId, pageLabel: string) => (
      <>
        <CashPage active={pageId === 'cuadre-caja'} />
        <AssistantWidget {...inputs} pageId={pageId} pageLabel={pageLabel} />
      </>
    );
    const { rerender } = render(workspace('inventario', 'Inventario'));
    rerender(workspace('cuadre-caja', 'Cuadre de caja'));
    expect(flowCalls.inputs.at(-1)!.pageContext).toEqual(cashContext);
    // The page's own label does not make the widget drop what it published.
    act(() => publishAssistantContext({ ...cashContext, page_label: 'Caja' }));
    expect(flowCalls.inputs.at(-1)!.pageContext).toEqual({ ...cashContext, page_label: 'Caja' });
  });

  it('shows only the restore tab while hidden', () => {
    const onShow = vi.fn();
    window.localStorage.setItem('tendral-pos:support-welcome:v1:tenant-norte', 'true');
    widget({ hidden: true, onShow });
    expect(screen.queryByTestId('assistant-widget')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Volver a mostrar Tendral AI' }));
    expect(onShow).toHaveBeenCalledTimes(1);
  });
});
