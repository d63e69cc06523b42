import { buildSettings } from '../../core/config/buildSettings';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeHostedClient, hostedSession, scriptedFetch, sentHeaders, sentJson, type FakeReply } from './fakeTenantSupport.testing';
import { askAssistant } from './askAssistant';
import { requestConversationUrl } from './requestConversationUrl';
import { sendAssistantFeedback } from './sendAssistantFeedback';
import { synthesizeSpeech } from './synthesizeSpeech';
import { transcribeVoiceNote } from './transcribeVoiceNote';
import { warmTenantSupport } from './warmTenantSupport';

const loader = vi.hoisted(() => ({ client: undefined as unknown }));
const origin = buildSettings.tenantSupportBaseUrl;

vi.mock('../../core/api/hostedClientLoader', () => ({ loadHostedClient: async () => loader.client }));

const signedIn = { access_token: 'token-ana', user: { id: 'user-ana' } };
const tenantId = 'tenant-norte';
const recording = () => new Blob([new Uint8Array([0x1a, 0x45, 0xdf, 0xa3, 0x00, 0xff])], { type: 'audio/webm;codecs=opus' });

beforeEach(() => {
  loader.client = fakeHostedClient;
  hostedSession.current = signedIn;
});

afterEach(() => {
  vi.unstubAllGlobals();
});

function serve(...replies: FakeReply[]) {
  const fetch = scriptedFetch(...replies);
  vi.stubGlobal('fetch', fetch);
  return fetch;
}

const calls: [string, () => Promise<unknown>][] = [
  ['question', () => askAssistant({ tenantId, question: 'Hola' })],
  ['feedback', () => sendAssistantFeedback({ tenantId, kind: 'helpful' })],
  ['conversation address', () => requestConversationUrl(tenantId)],
  ['transcription', () => transcribeVoiceNote(tenantId, recording())],
  ['speech', () => synthesizeSpeech(tenantId, 'Hola')],
];

describe('the session every call needs', () => {
  it.each(calls)('%s: without a hosted client, or a tenant, or a session, nothing is sent', async (_name, call) => {
    const fetch = serve();
    loader.client = null;
    await expect(call()).rejects.toThrow('El asistente no tiene una conexión segura configurada.');
    loader.client = fakeHostedClient;
    hostedSession.current = null;
    await expect(call()).rejects.toThrow('Inicia sesión para conversar con el asistente.');
    expect(fetch).not.toHaveBeenCalled();
  });

  it('an empty tenant id counts as no secure connection', async () => {
    const fetch = serve();
    await expect(requestConversationUrl('')).rejects.toThrow('El asistente no tiene una conexión segura configurada.');
    expect(fetch).not.toHaveBeenCalled();
  });
});

describe('sendAssistantFeedback', () => {
  it('sends the report with its defaults and answers the stored feedback', async () => {
    const fetch = serve({ status: 201, body: { feedback: { id: 'fb-1', incident_id: 'inc-12345678-x' } } });
    const before = Date.now();
    const stored = await sendAssistantFeedback({ tenantId, kind: 'bug', description: '  No cuadra la caja  ', module: ' ', page: null, scope: 'tenant_specific' });

    expect(stored).toEqual({ id: 'fb-1', incident_id: 'inc-12345678-x' });
    expect(fetch.mock.calls[0]?.[0]).toBe(`${origin}/v1/assistant/feedback`);
    expect(sentHeaders(fetch).get('x-tenant-id')).toBe(tenantId);
    const body = sentJson(fetch) as Record<string, unknown>;
    expect(body).toEqual({
      app_version: expect.any(String),
      correlation_id: null,
      description: 'No cuadra la caja',
      kind: 'bug',
      module: 'tendral-ai',
      occurred_at: expect.stringMatching(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/),
      page: window.location.pathname,
      scope: 'tenant_specific',
    });
    expect(Date.parse(String(body.occurred_at))).toBeGreaterThanOrEqual(before - 1);
  });

  it('sends a blank description and no scope as null, and a given module and page trimmed', async () => {
    const fetch = serve({ status: 200, body: { feedback: {} } });
    await sendAssistantFeedback({ tenantId, kind: 'helpful', description: '   ', module: ' Caja ', page: ' caja ' });
    expect(sentJson(fetch)).toMatchObject({ description: null, module: 'Caja', page: 'caja', scope: null });
  });

  it.each<[FakeReply, string]>([
    ['network', 'No pude registrar el reporte. Intenta nuevamente.'],
    [{ status: 401 }, 'Tu sesión venció. Vuelve a iniciar sesión.'],
    [{ status: 403 }, 'Tu usuario no tiene acceso a este tenant.'],
    [{ status: 429 }, 'Hay muchas solicitudes. Espera un momento e intenta de nuevo.'],
    [{ status: 500 }, 'No pude registrar el reporte. Intenta nuevamente.'],
    [{ status: 200, body: { ok: true } }, 'No pude registrar el reporte. Intenta nuevamente.'],
    [{ status: 200, body: { feedback: 'fb-1' } }, 'No pude registrar el reporte. Intenta nuevamente.'],
  ])('%j fails with %j, sent once', async (reply, text) => {
    const fetch = serve(reply);
    await expect(sendAssistantFeedback({ tenantId, kind: 'not_helpful' })).rejects.toThrow(text);
    expect(fetch).toHaveBeenCalledTimes(1);
  });
});

describe('requestConversationUrl', () => {
  it('asks with no body and answers the signed address', async () => {
    const fetch = serve({ status: 200, body: { signed_url: 'ws://127.0.0.1:3100/agent?token=t1' } });
    await expect(requestConversationUrl(tenantId)).resolves.toBe('ws://127.0.0.1:3100/agent?token=t1');
    expect(fetch.mock.calls[0]?.[0]).toBe(`${origin}/v1/assistant/elevenlabs/session`);
    expect(fetch.mock.calls[0]?.[1]?.method).toBe('POST');
    expect(fetch.mock.calls[0]?.[1]?.body).toBeUndefined();
    expect(sentHeaders(fetch).get('Authorization')).toBe('Bearer token-ana');
  });

  it.each<[FakeReply, string]>([
    ['network', 'No pude iniciar la sesión segura de Tendral AI. Intenta nuevamente.'],
    [{ status: 401 }, 'Tu sesión venció. Vuelve a iniciar sesión.'],
    [{ status: 403 }, 'Tu usuario no tiene acceso a este tenant.'],
    [{ status: 429 }, 'Tendral AI todavía no está disponible en esta beta.'],
    [{ status: 200, body: { signed_url: 42 } }, 'Tendral AI todavía no está disponible en esta beta.'],
  ])('%j fails with %j', async (reply, text) => {
    serve(reply);
    await expect(requestConversationUrl(tenantId)).rejects.toThrow(text);
  });
});

describe('transcribeVoiceNote', () => {
  it('sends the bytes in Base64 without the data prefix, with their type, and answers the trimmed text', async () => {
    const fetch = serve({ status: 200, body: { text: '  ¿Cómo van mis ventas?  ' } });
    await expect(transcribeVoiceNote(tenantId, recording())).resolves.toBe('¿Cómo van mis ventas?');
    expect(fetch.mock.calls[0]?.[0]).toBe(`${origin}/v1/assistant/elevenlabs/transcribe`);
    expect(sentJson(fetch)).toEqual({ audio_base64: 'GkXfowD/', mime_type: 'audio/webm;codecs=opus' });
  });

  it('names a recording without a type audio/webm', async () => {
    const fetch = serve({ status: 200, body: { text: '' } });
    await expect(transcribeVoiceNote(tenantId, new Blob([new Uint8Array([1, 2, 3])]))).resolves.toBe('');
    expect(sentJson(fetch)).toEqual({ audio_base64: 'AQID', mime_type: 'audio/webm' });
  });

  it.each<[FakeReply, string]>([
    ['network', 'No pude transcribir la nota de voz. Revisa tu conexión e intenta de nuevo.'],
    [{ status: 413 }, 'La nota de voz es demasiado larga. Graba una más corta.'],
    [{ status: 400 }, 'Tendral AI no pudo entender la nota de voz. Intenta grabarla nuevamente.'],
    [{ status: 200, body: { text: 5 } }, 'Tendral AI no pudo entender la nota de voz. Intenta grabarla nuevamente.'],
  ])('%j fails with %j', async (reply, text) => {
    serve(reply);
    await expect(transcribeVoiceNote(tenantId, recording())).rejects.toThrow(text);
  });
});

describe('synthesizeSpeech', () => {
  it('answers the audio the service made', async () => {
    const fetch = serve({ status: 200, raw: new Uint8Array([82, 73, 70, 70]) });
    const audio = await synthesizeSpeech(tenantId, 'Vendiste $50.000.');
    expect(audio.size).toBe(4);
    expect(sentJson(fetch)).toEqual({ text: 'Vendiste $50.000.' });
  });

  it.each<[FakeReply, string]>([
    ['network', 'La respuesta llegó, pero no pude crear su nota de voz.'],
    [{ status: 500 }, 'La respuesta llegó, pero no pude crear el audio.'],
    [{ status: 429 }, 'Hay muchas solicitudes. Espera un momento e intenta de nuevo.'],
    [{ status: 200 }, 'La nota de voz llegó vacía. Intenta nuevamente.'],
  ])('%j fails with %j', async (reply, text) => {
    serve(reply);
    await expect(synthesizeSpeech(tenantId, 'Hola')).rejects.toThrow(text);
  });
});

describe('warmTenantSupport', () => {
  it('shares one wake-up request while it runs, sends no credentials and ignores its failure', async () => {
    const fetch = serve('network', { status: 200 });
    const first = warmTenantSupport();
    const second = warmTenantSupport();
    await expect(Promise.all([first, second])).resolves.toEqual([undefined, undefined]);
    expect(fetch).toHaveBeenCalledTimes(1);
    expect(fetch.mock.calls[0]?.[0]).toBe(`${origin}/health/live`);
    expect(fetch.mock.calls[0]?.[1]).toMatchObject({ method: 'GET', cache: 'no-store' });
    expect(fetch.mock.calls[0]?.[1]?.headers).toBeUndefined();

    await warmTenantSupport();
    expect(fetch).toHaveBeenCalledTimes(2);
  });
});
