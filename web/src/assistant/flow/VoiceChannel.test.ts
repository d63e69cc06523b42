import { describe, expect, it, vi } from 'vitest';
import type { AssistantFlowState } from './flowState';
import type { VoiceMedia } from './flowServices';
import { fakeSession } from './flowTestHarness.testing';
import { VoiceChannel } from './VoiceChannel';

function voiceChannel(media: VoiceMedia = {}) {
  const fakes = fakeSession(media);
  const questions = { answerSpoken: vi.fn(async () => {}) };
  return { ...fakes, questions, voice: new VoiceChannel(fakes.session, questions) };
}

describe('the spoken reply', () => {
  it.each<[string, boolean, () => Promise<Blob>, boolean, { audioUrl?: string; audioError?: string }]>([
    ['nothing when none is wanted', false, async () => new Blob(['RIFF']), false, {}],
    ['its address when wanted', true, async () => new Blob(['RIFF']), false, { audioUrl: 'blob:made-1' }],
    ["the failure's own text", true, async () => Promise.reject(new Error('La voz no está disponible.')), false, { audioError: 'La voz no está disponible.' }],
    ['the fallback for a failure without text', true, async () => Promise.reject(new Error('')), false, { audioError: 'Sin nota de voz.' }],
    ['nothing once its generation ended', true, async () => new Blob(['RIFF']), true, {}],
  ])('is %s', async (_case, wanted, synthesize, generationEnds, reply) => {
    const flow = voiceChannel();
    flow.services.synthesizeSpeech.mockImplementation(async () => {
      if (generationEnds) flow.session.endGeneration();
      return synthesize();
    });
    flow.voice.replyBySpeech(wanted);
    expect(await flow.voice.spokenReply('Hoy vendiste bien.', 'Sin nota de voz.', 0)).toEqual(reply);
    expect(flow.services.synthesizeSpeech.mock.calls).toEqual(wanted ? [['tenant-1', 'Hoy vendiste bien.']] : []);
  });

  it('is no longer wanted once dropped', async () => {
    const flow = voiceChannel();
    flow.voice.replyBySpeech(true);
    flow.voice.drop();
    expect(await flow.voice.spokenReply('Hoy vendiste bien.', 'Sin nota de voz.', 0)).toEqual({});
  });
});

describe('a recording', () => {
  it.each<[string, Partial<AssistantFlowState>, boolean]>([
    ['starts when nothing else goes on', {}, true],
    ['waits for an answer under way', { answering: true }, false],
    ['waits for a note being transcribed', { transcribing: true }, false],
  ])('%s', (_case, state, asksForMicrophone) => {
    const getUserMedia = vi.fn(() => new Promise<MediaStream>(() => {}));
    const flow = voiceChannel({ getUserMedia, Recorder: class {} as unknown as VoiceMedia['Recorder'] });
    flow.session.update(state);
    flow.voice.toggleRecording();
    expect(getUserMedia).toHaveBeenCalledTimes(asksForMicrophone ? 1 : 0);
  });
});
