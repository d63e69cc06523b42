import { buildSettings } from '../../core/config/buildSettings';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { askAssistant } from './askAssistant';
import { fakeHostedClient, scriptedFetch, sentHeaders, sentJson, type FakeReply } from './fakeTenantSupport.testing';

const origin = buildSettings.tenantSupportBaseUrl;

vi.mock('../../core/api/hostedClientLoader', () => ({ loadHostedClient: async () => fakeHostedClient }));

const question = { tenantId: 'tenant-norte', question: '  ¿Cómo van mis ventas?  ' };

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe('askAssistant', () => {
  it.each<[string, FakeReply[], string]>([
    ['502 then 200', [{ status: 502 }, { status: 200, body: { answer: 'Vendiste $50.000.' } }], 'Vendiste $50.000.'],
    ['network failure then 200', ['network', { status: 200, body: { answer: 'Vendiste $50.000.' } }], 'Vendiste $50.000.'],
    ['429 then an empty answer', [{ status: 429 }, { status: 200, body: { answer: '' } }], ''],
  ])('%s: the second answer is taken', async (_case, replies, answer) => {
    const fetch = scriptedFetch(...replies);
    vi.stubGlobal('fetch', fetch);
    await expect(askAssistant(question)).resolves.toMatchObject({ answer });
    expect(fetch).toHaveBeenCalledTimes(2);
  });

  it.each<[string, FakeReply[], string]>([
    ['502 twice', [{ status: 502 }, { status: 502 }], 'El asistente no pudo responder. Intenta nuevamente.'],
    ['503 then 401', [{ status: 503 }, { status: 401 }], 'Tu sesión venció. Vuelve a iniciar sesión.'],
    ['network twice', ['network', 'network'], 'La conexión con tus datos se interrumpió. Puedes enviarme la pregunta nuevamente.'],
    ['504 then network', [{ status: 504 }, 'network'], 'La conexión con tus datos se interrumpió. Puedes enviarme la pregunta nuevamente.'],
    ['401', [{ status: 401, body: { error: { message: 'jwt expired' } } }], 'Tu sesión venció. Vuelve a iniciar sesión.'],
    ['403', [{ status: 403 }], 'Tu usuario no tiene acceso a esa información.'],
    ['500, not retried', [{ status: 500 }], 'El asistente no pudo responder. Intenta nuevamente.'],
    ['200 without answer', [{ status: 200, body: { mode: 'tenant_business' } }], 'El asistente no pudo responder. Intenta nuevamente.'],
    ['200 not JSON', [{ status: 200, raw: '<html>' }], 'El asistente no pudo responder. Intenta nuevamente.'],
    ['200 with a list', [{ status: 200, body: ['answer'] }], 'El asistente no pudo responder. Intenta nuevamente.'],
  ])('%s fails with its text', async (_case, replies, text) => {
    const fetch = scriptedFetch(...replies);
    vi.stubGlobal('fetch', fetch);
    await expect(askAssistant(question)).rejects.toThrow(text);
    expect(fetch).toHaveBeenCalledTimes(replies.length);
  });

  it('sends the trimmed question with the token, the tenant, the module and the context', async () => {
    const fetch = scriptedFetch({ status: 200, body: { answer: 'Hola' } });
    vi.stubGlobal('fetch', fetch);
    const context = { page_id: 'caja', page_label: 'Caja', previous_user_question: '¿Cuánto vendí?' };
    await askAssistant({ ...question, module: 'cash', context });

    expect(fetch.mock.calls[0]?.[0]).toBe(`${origin}/v1/assistant/questions`);
    expect(fetch.mock.calls[0]?.[1]?.method).toBe('POST');
    const headers = sentHeaders(fetch);
    expect(headers.get('Authorization')).toBe('Bearer token-ana');
    expect(headers.get('x-tenant-id')).toBe('tenant-norte');
    expect(headers.get('Content-Type')).toBe('application/json');
    expect(sentJson(fetch)).toEqual({ app_version: expect.any(String), context, module: 'cash', question: '¿Cómo van mis ventas?' });
  });

  it('leaves out a context and a module it was not given', async () => {
    const fetch = scriptedFetch({ status: 200, body: { answer: 'Hola' } });
    vi.stubGlobal('fetch', fetch);
    await askAssistant({ ...question, module: null, context: null });
    expect(Object.keys(sentJson(fetch) as object).sort()).toEqual(['app_version', 'question']);
  });

  it('gives the first attempt 90 seconds and the second 60', async () => {
    vi.useFakeTimers();
    const fetch = scriptedFetch('hang', 'hang');
    vi.stubGlobal('fetch', fetch);
    const asking = askAssistant(question);
    const outcome = asking.catch((error: Error) => error.message);

    await vi.advanceTimersByTimeAsync(89_999);
    expect(fetch).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(fetch).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(59_999);
    expect(vi.getTimerCount()).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    await expect(outcome).resolves.toBe('La conexión con tus datos se interrumpió. Puedes enviarme la pregunta nuevamente.');
    expect(vi.getTimerCount()).toBe(0);
  });
});
