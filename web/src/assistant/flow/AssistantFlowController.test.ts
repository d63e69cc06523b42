import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AssistantAnswer } from '../client';
import { answerOf, flowHarness, settle } from './flowTestHarness.testing';

const interrupted = 'La conexión se interrumpió antes de recibir la respuesta. Puedes enviarme la pregunta nuevamente.';
const quotaText =
  'La conversación con IA está pausada porque se agotó la capacidad del servicio. No es un problema de tu negocio. Puedes seguir consultando los datos y guías verificados del POS; vuelve a intentar la conversación cuando Tendral restablezca el servicio.';
const salesWithFacts = answerOf({
  answer: 'Hoy vendiste $ 120.000 en 3 ventas.',
  mode: 'tenant_business',
  outcome: 'answered',
  response_strategy: 'advisor_synthesis',
  facts: [{ label: 'Ventas de hoy', value: 120000 }],
});

/** Keeps the next conversation opening until the returned function lets it finish. */
function holdNextOpening(flow: ReturnType<typeof flowHarness>): () => void {
  let finishOpening: () => void = () => {};
  const opened = new Promise<void>((resolve) => (finishOpening = resolve));
  const start = flow.services.startAssistantConversation.getMockImplementation()!;
  flow.services.startAssistantConversation.mockImplementationOnce(async (input) => {
    await opened;
    return start(input);
  });
  return () => finishOpening();
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('which answers need the agent', () => {
  it.each<[string, Partial<AssistantAnswer>, boolean]>([
    ['tenant data, direct', { mode: 'tenant_business', response_strategy: 'direct', outcome: 'answered' }, false],
    ['answered, no strategy', { mode: 'other', outcome: 'answered' }, false],
    ['a guide of a known version, even for the advisor', { mode: 'product_knowledge', version_status: 'current', response_strategy: 'advisor_synthesis' }, false],
    ['tenant data for the advisor', { mode: 'tenant_business', outcome: 'answered', response_strategy: 'advisor_synthesis' }, true],
    ['a guide without version', { mode: 'product_knowledge', outcome: 'partial', response_strategy: 'direct' }, true],
  ])('%s', async (_case, fields, throughAgent) => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(answerOf(fields));
    await flow.ask('¿Cómo van mis ventas?');
    expect(flow.services.requestConversationUrl).toHaveBeenCalledTimes(throughAgent ? 1 : 0);
    expect(flow.conversations[0]?.sent ?? []).toEqual(throughAgent ? ['¿Cómo van mis ventas?'] : []);
    expect(flow.state().answering).toBe(throughAgent);
  });

  it('shows a direct answer filtered, with its marks, and leaves the field focused', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(
      answerOf({ answer: '  1. Revisa la caja 2. Cuenta el efectivo  ', mode: 'tenant_business', response_strategy: 'direct', ai: { status: 'fallback' } }),
    );
    await flow.ask('¿cómo cierro la caja?');
    expect(flow.state().messages.slice(1)).toEqual([
      { id: 2, role: 'user', content: '¿cómo cierro la caja?' },
      { id: 3, role: 'assistant', content: '1. Revisa la caja\n2. Cuenta el efectivo', aiStatus: 'fallback', provider: 'elevenlabs' },
    ]);
    expect(flow.state()).toMatchObject({ answering: false, question: '' });
    expect(flow.focusQuestion).toHaveBeenCalled();
  });
});

describe('the answer in reserve and the agent', () => {
  it.each<[string, AssistantAnswer, string, string]>([
    ['agent repeats the verified text', salesWithFacts, '  Hoy vendiste $ 120.000 en 3 ventas. ', 'Hoy vendiste $ 120.000 en 3 ventas.'],
    ['agent departs from figures backed by facts', salesWithFacts, 'Hoy vendiste muchísimo.', 'Hoy vendiste $ 120.000 en 3 ventas.'],
    ['agent departs from an answer without facts', { ...salesWithFacts, facts: [] }, 'Hoy vendiste muchísimo.', 'Hoy vendiste muchísimo.'],
    ['agent names a vendor', { ...salesWithFacts, facts: [] }, 'Soy un modelo de OpenAI.', 'Soy Tendral AI, tecnología de Tendral. Estoy aquí para ayudarte con Tendral POS y tu negocio. Por seguridad, no comparto detalles internos de nuestra tecnología.'],
  ])('%s', async (_case, verified, agentText, shown) => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(verified);
    await flow.ask('¿Cómo van mis ventas?');
    flow.conversations[0]!.agentSays(agentText);
    await settle();
    expect(flow.assistantTexts().slice(1)).toEqual([shown]);
    expect(flow.state().answering).toBe(false);
    // Neither the timer nor a late agent message shows the reserve a second time.
    flow.conversations[0]!.agentSays('Otra cosa.');
    await vi.advanceTimersByTimeAsync(30_000);
    expect(flow.assistantTexts()).toHaveLength(2);
  });

  it.each<[string, AssistantAnswer, string[]]>([
    ['with a reserve, the reserve', salesWithFacts, ['Hoy vendiste $ 120.000 en 3 ventas.']],
    ['without one, the interruption text', answerOf({ mode: 'product_knowledge', outcome: 'partial' }), [interrupted]],
  ])('an agent silent for 30 s: %s', async (_case, verified, shown) => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(verified);
    await flow.ask('¿Cómo van mis ventas?');
    await vi.advanceTimersByTimeAsync(29_999);
    expect(flow.assistantTexts()).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(flow.assistantTexts().slice(1)).toEqual(shown);
    expect(flow.state().answering).toBe(false);
  });

  it('an agent error shows the reserve and then the error text', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(salesWithFacts);
    await flow.ask('¿Cómo van mis ventas?');
    flow.conversations[0]!.agentFails(quotaText);
    await settle();
    expect(flow.assistantTexts().slice(1)).toEqual(['Hoy vendiste $ 120.000 en 3 ventas.', quotaText]);
    expect(flow.state().answering).toBe(false);
  });

  it("serves the agent's tool call for the question just asked from the cache, and asks anew for another", async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(salesWithFacts);
    await flow.ask('¿Cómo van mis ventas?');
    const conversation = flow.conversations[0]!;
    await expect(conversation.lookup('  ¿cómo  VAN mis ventas? ')).resolves.toBe(salesWithFacts);
    expect(flow.services.askAssistant).toHaveBeenCalledTimes(1);
    await conversation.lookup('¿Y la cartera?');
    expect(flow.services.askAssistant).toHaveBeenCalledTimes(2);
    expect(flow.services.askAssistant).toHaveBeenLastCalledWith(expect.objectContaining({ question: '¿Y la cartera?' }));
  });

  it('keeps one conversation for every question and tells it of a new page', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(salesWithFacts);
    await flow.ask('¿Cómo van mis ventas?');
    flow.conversations[0]!.agentSays('Bien.');
    await settle();
    flow.controller.setSurroundings({ tenantId: 'tenant-1', module: 'inventario', pageContext: { page_id: 'inventario', page_label: 'Inventario' } });
    flow.controller.pageChanged();
    await flow.ask('¿Cómo está mi inventario?');
    expect(flow.services.startAssistantConversation).toHaveBeenCalledTimes(1);
    expect(flow.services.startAssistantConversation.mock.calls[0]![0].pageContext).toEqual({ page_id: 'reporte-ventas', page_label: 'Reporte de ventas' });
    expect(flow.conversations[0]!.contexts).toEqual([{ page_id: 'inventario', page_label: 'Inventario' }]);
    expect(flow.conversations[0]!.sent).toEqual(['¿Cómo van mis ventas?', '¿Cómo está mi inventario?']);
  });

  it('a page reached while the conversation opens is told to it once it is open', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(salesWithFacts);
    const finishOpening = holdNextOpening(flow);
    await flow.ask('¿Cómo van mis ventas?');
    flow.controller.setSurroundings({ tenantId: 'tenant-1', module: null, pageContext: { page_id: 'cartera', page_label: 'Cartera' } });
    flow.controller.pageChanged();
    finishOpening();
    await settle();
    expect(flow.conversations[0]!.contexts).toEqual([{ page_id: 'cartera', page_label: 'Cartera' }]);
    flow.controller.pageChanged();
    expect(flow.conversations[0]!.contexts).toHaveLength(1);
  });

  it.each<[string, AssistantAnswer, (flow: ReturnType<typeof flowHarness>) => Promise<unknown>]>([
    ['the 30 s timer shows the reserve', salesWithFacts, () => vi.advanceTimersByTimeAsync(30_000)],
    ['the 30 s timer finds no reserve', answerOf({ mode: 'product_knowledge', outcome: 'partial' }), () => vi.advanceTimersByTimeAsync(30_000)],
    ['the agent fails', salesWithFacts, async (flow) => flow.conversations[0]!.agentFails(quotaText)],
    ['the socket closes', salesWithFacts, async (flow) => flow.conversations[0]!.socketCloses('Conversation disconnected by the agent (1011)')],
  ])('the question field gets the focus back when %s', async (_case, verified, endTurn) => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(verified);
    await flow.ask('¿Cómo van mis ventas?');
    flow.focusQuestion.mockClear();
    await endTurn(flow);
    await settle();
    expect(flow.state().answering).toBe(false);
    expect(flow.focusQuestion).toHaveBeenCalled();
  });

  it('a socket the agent closes is dropped: a waiting question fails at once and the next opens a new conversation', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue({ ...salesWithFacts, facts: [] });
    await flow.ask('¿Cómo van mis ventas?');
    flow.conversations[0]!.socketCloses('Conversation disconnected by the agent (1011)');
    await settle();
    expect(flow.assistantTexts().slice(1)).toEqual([
      'Hoy vendiste $ 120.000 en 3 ventas.',
      'La conexión del asistente se interrumpió. Vuelve a enviar tu pregunta; tus datos no se han cambiado.',
    ]);
    expect(flow.state().answering).toBe(false);

    await flow.ask('¿Cuál fue mi producto más vendido?');
    expect(flow.services.requestConversationUrl).toHaveBeenCalledTimes(2);
    expect(flow.conversations[1]!.sent).toEqual(['¿Cuál fue mi producto más vendido?']);
    flow.conversations[1]!.agentSays('El café.');
    await settle();
    expect(flow.assistantTexts().at(-1)).toBe('El café.');
  });

  it('a tenant change while the conversation opens ends it and drops the question', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(salesWithFacts);
    const finishOpening = holdNextOpening(flow);
    await flow.ask('¿Cómo van mis ventas?');
    flow.controller.setSurroundings({ tenantId: 'tenant-2', module: null, pageContext: null });
    flow.controller.reset('Hola, soy Tendral AI.');
    finishOpening();
    await settle();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(flow.conversations[0]!.ended).toBe(true);
    expect(flow.conversations[0]!.sent).toEqual([]);
    expect(flow.state().messages).toEqual([{ id: 1, role: 'assistant', content: 'Hola, soy Tendral AI.' }]);
    expect(flow.state().answering).toBe(false);
  });
});

describe('asking the service', () => {
  it('sends the page context and, for a follow-up, the previous standalone question', async () => {
    const flow = flowHarness();
    await flow.ask('¿Cuánta cartera vencida tengo?');
    await flow.ask('¿y cuánto le debe el primero?');
    await flow.ask('¿Cómo van mis ventas?');
    const contexts = flow.services.askAssistant.mock.calls.map(([input]) => input.context);
    const page = { page_id: 'reporte-ventas', page_label: 'Reporte de ventas' };
    expect(contexts).toEqual([page, { ...page, previous_user_question: '¿Cuánta cartera vencida tengo?' }, { ...page, previous_user_question: '¿Cuánta cartera vencida tengo?' }]);
  });

  it('sends no context when there is no page, draft or previous question', async () => {
    const flow = flowHarness();
    flow.controller.setSurroundings({ tenantId: 'tenant-1', module: null, pageContext: null });
    await flow.ask('hola');
    expect(flow.services.askAssistant).toHaveBeenCalledWith({ tenantId: 'tenant-1', question: 'hola', module: null, context: null });
  });

  it('ignores a blank question and any question while busy', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockReturnValue(new Promise(() => {}));
    await flow.ask('   ');
    expect(flow.state().messages).toHaveLength(1);
    await flow.ask('primera');
    flow.controller.askSuggestion('¿Cómo van mis ventas?');
    await flow.ask('segunda');
    expect(flow.services.askAssistant).toHaveBeenCalledTimes(1);
    expect(flow.state().question).toBe('segunda');
  });

  it.each<[string, unknown, string]>([
    ['its own text', new Error('Tu sesión venció. Vuelve a iniciar sesión.'), 'Tu sesión venció. Vuelve a iniciar sesión.'],
    ['the conversation text it names', new Error('WebSocket failed'), 'La conexión del asistente se interrumpió. Vuelve a enviar tu pregunta; tus datos no se han cambiado.'],
    ['a general text without one', 'boom', 'No pude responder en este momento. Intenta nuevamente.'],
  ])('a failing question shows %s', async (_case, failure, shown) => {
    const flow = flowHarness();
    flow.services.askAssistant.mockRejectedValue(failure);
    await flow.ask('¿Cómo van mis ventas?');
    expect(flow.assistantTexts().slice(1)).toEqual([shown]);
    expect(flow.state().messages.at(-1)).not.toHaveProperty('provider');
    expect(flow.state().answering).toBe(false);
  });

  it('tells of a slow answer after 10 s', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockReturnValue(new Promise(() => {}));
    await flow.ask('¿Cómo van mis ventas?');
    await vi.advanceTimersByTimeAsync(9_999);
    expect(flow.state().slowNotice).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(flow.state().slowNotice).toBe(true);
  });
});

describe('local reports', () => {
  it('answers a report request with its workbook link and never asks the service', async () => {
    const flow = flowHarness();
    const blob = new Blob(['xlsx']);
    flow.services.buildReport.mockResolvedValue({ kind: 'generated', blob, fileName: 'reporte-ventas-2026-03-01-2026-03-10.xlsx', message: 'Listo.\n\nToca “Descargar Excel” para abrirlo.' });
    await flow.ask('reporte de ventas del 2026-03-01 al 2026-03-10');
    expect(flow.services.buildReport).toHaveBeenCalledWith('reporte de ventas del 2026-03-01 al 2026-03-10', 'tenant-1');
    expect(flow.services.askAssistant).not.toHaveBeenCalled();
    expect(flow.addresses.create).toHaveBeenCalledWith(blob);
    expect(flow.state().messages.at(-1)).toMatchObject({
      content: 'Listo.\n\nToca “Descargar Excel” para abrirlo.',
      report: { downloadUrl: 'blob:made-1', fileName: 'reporte-ventas-2026-03-01-2026-03-10.xlsx' },
    });
    flow.controller.reset('Hola');
    expect(flow.addresses.revoke).toHaveBeenCalledWith('blob:made-1');
  });

  it('asks back which report, and shows a refused or failing report as an error', async () => {
    const flow = flowHarness();
    flow.services.buildReport.mockResolvedValueOnce({ kind: 'needs_module', message: 'Claro. ¿De qué necesitas el reporte?' });
    flow.services.buildReport.mockRejectedValueOnce(new Error('Tu usuario no tiene acceso a esa información.'));
    await flow.ask('reporte de devoluciones');
    await flow.ask('reporte de compras');
    expect(flow.assistantTexts().slice(1)).toEqual(['Claro. ¿De qué necesitas el reporte?', 'Tu usuario no tiene acceso a esa información.']);
    expect(flow.state().messages.at(-1)).not.toHaveProperty('report');
    expect(flow.services.askAssistant).not.toHaveBeenCalled();
  });
});

describe('a tenant change', () => {
  it('ends the conversation, revokes every address and starts from the welcome', async () => {
    const flow = flowHarness();
    flow.services.askAssistant.mockResolvedValue(salesWithFacts);
    await flow.ask('¿Cómo van mis ventas?');
    flow.controller.reset('Hola de nuevo.');
    flow.conversations[0]!.agentSays('Tarde.');
    await vi.advanceTimersByTimeAsync(30_000);
    expect(flow.conversations[0]!.ended).toBe(true);
    expect(flow.state().messages).toEqual([{ id: 1, role: 'assistant', content: 'Hola de nuevo.' }]);
    await flow.ask('¿Cómo van mis ventas?');
    expect(flow.services.requestConversationUrl).toHaveBeenCalledTimes(2);
    expect(flow.state().messages.at(-1)).toMatchObject({ id: 2, role: 'user' });
  });
});
