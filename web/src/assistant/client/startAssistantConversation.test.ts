import { afterEach, describe, expect, it, vi } from 'vitest';
import { conversationErrorText } from './conversationErrorText';
import { startAssistantConversation, type AssistantConversationInput } from './startAssistantConversation';

// The library as far as this client touches it: the options of startSession and the three calls of the session.
type LibraryOptions = {
  signedUrl: string;
  connectionType: string;
  textOnly: boolean;
  clientTools: Record<string, (parameters: unknown) => Promise<string>>;
  onMessage(payload: { message: string; role: string }): void;
  onError(message: string): void;
  onDisconnect(details: object): void;
};

const library = vi.hoisted(() => ({
  options: null as LibraryOptions | null,
  session: {
    sendUserMessage: vi.fn(),
    sendContextualUpdate: vi.fn(),
    endSession: vi.fn(async () => undefined),
  },
  opening: null as ((options: LibraryOptions) => Promise<void>) | null,
}));

vi.mock('./conversationLibrary', () => ({
  Conversation: {
    startSession: async (options: LibraryOptions) => {
      library.options = options;
      if (library.opening) await library.opening(options);
      return library.session;
    },
  },
}));

afterEach(() => {
  library.options = null;
  library.opening = null;
  vi.clearAllMocks();
});

function inputs(pageContext?: AssistantConversationInput['pageContext']) {
  return {
    signedUrl: 'ws://127.0.0.1:3100/agent?token=t1',
    lookup: vi.fn(async () => ({ answer: 'Vendiste $50.000.' })),
    onMessage: vi.fn(),
    onError: vi.fn(),
    onDisconnect: vi.fn(),
    pageContext,
  };
}

function options(): LibraryOptions {
  if (!library.options) throw new Error('the conversation was not started');
  return library.options;
}

const interrupted = 'La conexión del asistente se interrumpió. Vuelve a enviar tu pregunta; tus datos no se han cambiado.';

describe('startAssistantConversation', () => {
  it('opens a text-only websocket session at the signed address with the one client tool', async () => {
    const given = inputs();
    await startAssistantConversation(given);
    expect(options()).toMatchObject({ signedUrl: 'ws://127.0.0.1:3100/agent?token=t1', connectionType: 'websocket', textOnly: true });
    expect(Object.keys(options().clientTools)).toEqual(['consult_tendral_pos']);
    expect(options().onDisconnect).toEqual(expect.any(Function));

    const reply = await options().clientTools.consult_tendral_pos?.({ question: ' ventas ' });
    expect(given.lookup).toHaveBeenCalledWith('ventas');
    expect(JSON.parse(reply ?? '')).toMatchObject({ answer: 'Vendiste $50.000.' });
  });

  it('tells the agent the page once at the start and on every change, never the cash draft', async () => {
    const cashPage = { page_id: 'caja', page_label: 'Caja', cash_draft: { branch_id: 'b1', counted_cop: 900 } };
    const conversation = await startAssistantConversation(inputs(cashPage));
    expect(library.session.sendContextualUpdate.mock.calls).toEqual([['Contexto seguro de Tendral POS: {"page_id":"caja","page_label":"Caja"}.']]);

    conversation.updateContext({ page_id: 'inventario', page_label: 'Inventario' });
    expect(library.session.sendContextualUpdate).toHaveBeenLastCalledWith(
      'Contexto seguro de Tendral POS: {"page_id":"inventario","page_label":"Inventario"}.',
    );
  });

  it('sends no context when it was given none', async () => {
    await startAssistantConversation(inputs(null));
    expect(library.session.sendContextualUpdate).not.toHaveBeenCalled();
  });

  it.each<[string, { message: string; role: string }, 'message' | 'error' | 'nothing', string?]>([
    ['an agent text, trimmed', { message: '  Vas muy bien hoy.  ', role: 'agent' }, 'message', 'Vas muy bien hoy.'],
    ["the user's own text", { message: 'Hola', role: 'user' }, 'nothing'],
    ['a blank agent text', { message: '   ', role: 'agent' }, 'nothing'],
    ['an agent text naming a known failure', { message: 'Error: quota_exceeded', role: 'agent' }, 'error', conversationErrorText('quota_exceeded') ?? ''],
  ])('%s', async (_case, payload, outcome, text) => {
    const given = inputs();
    await startAssistantConversation(given);
    options().onMessage(payload);
    expect(given.onMessage.mock.calls).toEqual(outcome === 'message' ? [[text]] : []);
    expect(given.onError.mock.calls).toEqual(outcome === 'error' ? [[text]] : []);
  });

  it.each([
    ['WebSocket error', interrupted],
    ['something odd', 'Tendral AI no pudo responder en este momento. Intenta nuevamente.'],
  ])('a library error %j reaches onError as %j', async (message, text) => {
    const given = inputs();
    await startAssistantConversation(given);
    options().onError(message);
    expect(given.onError).toHaveBeenCalledWith(text);
  });

  it.each([
    ['boom', 'No pude abrir la conversación del asistente. Intenta nuevamente.'],
    ['Unauthorized', 'No pude abrir la conexión segura del asistente. Tu información no se ha cambiado; Tendral debe revisar la conexión.'],
  ])('a start failing with %j fails with %j', async (cause, text) => {
    library.opening = () => Promise.reject(new Error(cause));
    await expect(startAssistantConversation(inputs())).rejects.toThrow(text);
  });

  it('ends the session on request and reports nothing of its own ending', async () => {
    const given = inputs();
    const conversation = await startAssistantConversation(given);
    await conversation.end();
    options().onDisconnect({ reason: 'user' });
    options().onDisconnect({ reason: 'agent', closeCode: 1000 });
    options().onMessage({ message: 'tarde', role: 'agent' });
    expect(library.session.endSession).toHaveBeenCalledTimes(1);
    expect(given.onDisconnect).not.toHaveBeenCalled();
    expect(given.onMessage).not.toHaveBeenCalled();
  });
});

describe('a socket closed by the other side', () => {
  it.each<[string, object, string]>([
    ['the agent closing after its reply', { reason: 'agent', closeCode: 1011, closeReason: '' }, interrupted],
    ['the agent closing without a code', { reason: 'agent' }, interrupted],
    ['a socket error', { reason: 'error', message: 'Server error', context: { type: 'close' } }, interrupted],
    ['a refused token', { reason: 'agent', closeCode: 4001, closeReason: 'unauthorized' }, conversationErrorText('unauthorized') ?? ''],
    ['a spent quota', { reason: 'error', message: 'quota_exceeded', context: { type: 'close' } }, conversationErrorText('quota_exceeded') ?? ''],
  ])('%s is reported once, with a message the flow can show', async (_case, details, text) => {
    const given = inputs();
    const conversation = await startAssistantConversation(given);
    options().onDisconnect(details);
    options().onDisconnect(details);

    expect(given.onDisconnect).toHaveBeenCalledTimes(1);
    const message = String(given.onDisconnect.mock.calls[0]?.[0]);
    expect(conversationErrorText(message)).toBe(text);
    expect(() => conversation.send('¿Y ayer?')).toThrow(message);
    conversation.updateContext({ page_id: 'caja', page_label: 'Caja' });
    expect(library.session.sendUserMessage).not.toHaveBeenCalled();
    expect(library.session.sendContextualUpdate).not.toHaveBeenCalled();
  });

  it('while opening fails the start instead of handing out a dead conversation', async () => {
    library.opening = async (started) => started.onDisconnect({ reason: 'agent', closeCode: 4001, closeReason: 'unauthorized' });
    const given = inputs();
    await expect(startAssistantConversation(given)).rejects.toThrow(conversationErrorText('unauthorized') ?? '');
    expect(given.onDisconnect).not.toHaveBeenCalled();
  });

  it('leaves a live conversation usable', async () => {
    const conversation = await startAssistantConversation(inputs());
    conversation.send('¿Cómo van mis ventas?');
    expect(library.session.sendUserMessage).toHaveBeenCalledWith('¿Cómo van mis ventas?');
  });
});
