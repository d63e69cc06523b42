import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { answerOf, flowHarness, settle } from './flowTestHarness.testing';
import type { VoiceMedia } from './flowServices';
import { pickRecorderType } from './pickRecorderType';

// A recorder that records nothing by itself: the test hands it its chunks.
class FakeRecorder {
  static supported: string[] = ['audio/webm;codecs=opus', 'audio/webm'];
  static isTypeSupported = (type: string) => FakeRecorder.supported.includes(type);
  static last: FakeRecorder | null = null;
  state: 'inactive' | 'recording' = 'inactive';
  timeslice: number | undefined;
  mimeType: string;
  ondataavailable: ((event: { data: Blob }) => void) | null = null;
  onstop: (() => void) | null = null;

  constructor(_stream: MediaStream, options?: MediaRecorderOptions) {
    this.mimeType = options?.mimeType ?? '';
    FakeRecorder.last = this;
  }

  start(timeslice?: number) {
    this.state = 'recording';
    this.timeslice = timeslice;
  }

  stop() {
    this.state = 'inactive';
    queueMicrotask(() => this.onstop?.());
  }

  chunk(bytes: number) {
    this.ondataavailable?.({ data: new Blob([new Uint8Array(bytes)]) });
  }
}

function microphone() {
  const track = { stop: vi.fn() };
  const media: VoiceMedia = {
    getUserMedia: vi.fn(async () => ({ getTracks: () => [track] }) as unknown as MediaStream),
    Recorder: FakeRecorder as unknown as VoiceMedia['Recorder'],
  };
  return { media, track };
}

async function startRecording(flow: ReturnType<typeof flowHarness>) {
  flow.controller.toggleRecording();
  await settle();
  return FakeRecorder.last!;
}

beforeEach(() => {
  vi.useFakeTimers();
  FakeRecorder.last = null;
});
afterEach(() => vi.useRealTimers());

describe('pickRecorderType', () => {
  it.each<[string, ((type: string) => boolean) | undefined, string | undefined]>([
    ['Chromium', (type) => type.startsWith('audio/webm'), 'audio/webm;codecs=opus'],
    ['WebKit records only MP4', (type) => type === 'audio/mp4', 'audio/mp4'],
    ['only Ogg', (type) => type === 'audio/ogg;codecs=opus', 'audio/ogg;codecs=opus'],
    ['none of ours', () => false, undefined],
    ['a browser that cannot tell', undefined, undefined],
  ])('%s', (_case, isTypeSupported, picked) => {
    expect(pickRecorderType({ isTypeSupported })).toBe(picked);
  });
});

describe('a voice note', () => {
  it('records in 250 ms chunks, is transcribed, asked with a spoken reply and shown with both recordings', async () => {
    const { media, track } = microphone();
    const flow = flowHarness(media);
    const recorder = await startRecording(flow);
    expect(media.getUserMedia).toHaveBeenCalledWith({ audio: true });
    expect(recorder).toMatchObject({ timeslice: 250, mimeType: 'audio/webm;codecs=opus' });
    expect(flow.state().recording).toBe(true);
    recorder.chunk(0);
    recorder.chunk(4000);
    flow.controller.toggleRecording();
    await settle();

    const [, recording] = flow.services.transcribeVoiceNote.mock.calls[0]!;
    expect(recording).toMatchObject({ size: 4000, type: 'audio/webm;codecs=opus' });
    expect(track.stop).toHaveBeenCalled();
    expect(flow.services.askAssistant).toHaveBeenCalledWith(expect.objectContaining({ question: '¿Cómo van mis ventas?' }));
    expect(flow.services.synthesizeSpeech).toHaveBeenCalledWith('tenant-1', 'Respuesta verificada.');
    expect(flow.state().messages.slice(1)).toEqual([
      { id: 2, role: 'user', content: '¿Cómo van mis ventas?', audioUrl: 'blob:made-1', voiceNote: true },
      { id: 3, role: 'assistant', content: 'Respuesta verificada.', audioUrl: 'blob:made-2', provider: 'elevenlabs' },
    ]);
    expect(flow.state()).toMatchObject({ recording: false, transcribing: false, answering: false });
  });

  it('stops by itself after 60 s and is sent', async () => {
    const { media } = microphone();
    const flow = flowHarness(media);
    const recorder = await startRecording(flow);
    recorder.chunk(1000);
    await vi.advanceTimersByTimeAsync(59_999);
    expect(recorder.state).toBe('recording');
    await vi.advanceTimersByTimeAsync(1);
    await settle();
    expect(flow.services.transcribeVoiceNote).toHaveBeenCalledTimes(1);
  });

  it.each<[string, number, string | null]>([
    ['an empty note', 0, 'No escuché nada en la nota de voz. Intenta nuevamente.'],
    ['a note over 8 MiB', 8 * 1024 * 1024 + 1, 'La nota de voz es demasiado grande. Graba una más corta.'],
    ['a note of exactly 8 MiB', 8 * 1024 * 1024, null],
  ])('%s', async (_case, bytes, refusal) => {
    const { media } = microphone();
    const flow = flowHarness(media);
    const recorder = await startRecording(flow);
    if (bytes > 0) recorder.chunk(bytes);
    flow.controller.toggleRecording();
    await settle();
    expect(flow.services.transcribeVoiceNote).toHaveBeenCalledTimes(refusal ? 0 : 1);
    if (refusal) expect(flow.assistantTexts().slice(1)).toEqual([refusal]);
  });

  it.each<[string, (flow: ReturnType<typeof flowHarness>) => void]>([
    ['minimising or hiding', (flow) => flow.controller.cancelRecording()],
    ['a tenant change', (flow) => flow.controller.reset('Hola')],
  ])('%s drops the recording without any transcription', async (_case, interrupt) => {
    const { media, track } = microphone();
    const flow = flowHarness(media);
    const recorder = await startRecording(flow);
    recorder.chunk(5000);
    interrupt(flow);
    await settle();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(flow.services.transcribeVoiceNote).not.toHaveBeenCalled();
    expect(track.stop).toHaveBeenCalled();
    expect(flow.state().recording).toBe(false);
    expect(flow.state().messages).toHaveLength(1);
  });

  it.each<[string, (flow: ReturnType<typeof flowHarness>) => void]>([
    ['minimising', (flow) => flow.controller.cancelRecording()],
    ['a tenant change', (flow) => flow.controller.reset('Hola')],
  ])('a microphone refused after %s while it was being asked for says nothing', async (_case, interrupt) => {
    let refuse: () => void = () => {};
    const media: VoiceMedia = {
      getUserMedia: () => new Promise<MediaStream>((_resolve, reject) => (refuse = () => reject(new DOMException('denied', 'NotAllowedError')))),
      Recorder: FakeRecorder as unknown as VoiceMedia['Recorder'],
    };
    const flow = flowHarness(media);
    flow.controller.toggleRecording();
    await settle();
    interrupt(flow);
    refuse();
    await settle();
    expect(flow.state().messages).toHaveLength(1);
    expect(flow.state().recording).toBe(false);
  });

  it.each<[string, VoiceMedia, string]>([
    ['without a recorder', { getUserMedia: async () => ({}) as MediaStream }, 'Este navegador no permite grabar notas de voz. Puedes escribirme la pregunta.'],
    [
      'with the microphone refused',
      { getUserMedia: async () => Promise.reject(new DOMException('denied', 'NotAllowedError')), Recorder: FakeRecorder as unknown as VoiceMedia['Recorder'] },
      'No pude usar el micrófono. Revisa el permiso del navegador o escribe tu pregunta.',
    ],
  ])('%s tells so', async (_case, media, text) => {
    const flow = flowHarness(media);
    flow.controller.toggleRecording();
    await settle();
    expect(flow.assistantTexts().slice(1)).toEqual([text]);
    expect(flow.state().recording).toBe(false);
  });

  it.each<[string, () => Promise<string>, string]>([
    ['an empty transcript', async () => '  ', 'No pude entender la nota de voz. Intenta nuevamente.'],
    ['a failure with its text', async () => Promise.reject(new Error('Tu sesión venció. Vuelve a iniciar sesión.')), 'Tu sesión venció. Vuelve a iniciar sesión.'],
    ['a failure without one', async () => Promise.reject(new Error('')), 'No pude procesar la nota de voz. Intenta nuevamente.'],
  ])('%s is told and nothing is asked', async (_case, transcript, text) => {
    const { media } = microphone();
    const flow = flowHarness(media);
    flow.services.transcribeVoiceNote.mockImplementation(transcript);
    const recorder = await startRecording(flow);
    recorder.chunk(100);
    flow.controller.toggleRecording();
    await settle();
    expect(flow.assistantTexts().slice(1)).toEqual([text]);
    expect(flow.services.askAssistant).not.toHaveBeenCalled();
    expect(flow.state().transcribing).toBe(false);
  });

  it.each<[string, 'answer' | 'report', Error, string]>([
    ['an answer, failure with its text', 'answer', new Error('La nota de voz llegó vacía. Intenta nuevamente.'), 'La nota de voz llegó vacía. Intenta nuevamente.'],
    ['an answer, failure without text', 'answer', new Error(''), 'La respuesta llegó, pero no pude crear su nota de voz.'],
    ['a report, failure without text', 'report', new Error(''), 'Preparé la respuesta, pero no pude crear su nota de voz.'],
  ])('a spoken reply that cannot be made leaves its error on %s', async (_case, kind, failure, audioError) => {
    const { media } = microphone();
    const flow = flowHarness(media);
    flow.services.synthesizeSpeech.mockRejectedValue(failure);
    flow.services.askAssistant.mockResolvedValue(answerOf({ mode: 'tenant_business' }));
    if (kind === 'report') {
      flow.services.buildReport.mockResolvedValue({ kind: 'generated', blob: new Blob(['x']), fileName: 'reporte-inventario.xlsx', message: 'Listo.' });
    }
    const recorder = await startRecording(flow);
    recorder.chunk(100);
    flow.controller.toggleRecording();
    await settle();
    expect(flow.state().messages.at(-1)).toMatchObject({ role: 'assistant', audioError });
    expect(flow.state().messages.at(-1)).not.toHaveProperty('audioUrl');
  });
});
