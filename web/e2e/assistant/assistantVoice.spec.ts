import { expect, test } from '../support/signedIn';
import { demoUser, standin } from '../support/standin';
import { shareAssistantPage, type AssistantWidget } from './assistantWidget';

// Voice notes of the demo operator in Chromium with its fake microphone: refused while the
// browser holds no permission, then recorded, transcribed by the stand-in and answered aloud.

test.describe.configure({ mode: 'serial' });

let assistant: AssistantWidget;
shareAssistantPage(demoUser, (shared) => (assistant = shared));

test('without the microphone permission the widget says so and sends nothing', async () => {
  await assistant.open();
  await assistant.microphone().click();
  await expect(assistant.lastAnswer()).toContainText('No pude usar el micrófono. Revisa el permiso del navegador o escribe tu pregunta.');
  await expect(assistant.microphone()).toHaveAccessibleName('Grabar nota de voz');
  await expect(assistant.field).toBeEnabled();
  expect((await standin.assistant.log()).transcriptions).toEqual([]);
});

test('a recorded voice note is transcribed, shown as the question and answered with a playable voice reply', async () => {
  await assistant.page.context().grantPermissions(['microphone'], { origin: test.info().project.use.baseURL });
  await assistant.startVoiceNote();
  await expect(assistant.panel.getByText('Grabando… toca el micrófono para enviar.')).toBeVisible();
  await expect(assistant.field).toBeDisabled();
  await expect(assistant.send).toBeDisabled();
  await assistant.stopVoiceNoteOnceHeard();

  // The stand-in's default transcript becomes the operator's question.
  const note = assistant.messages.filter({ hasText: '¿Cómo van mis ventas?' });
  await expect(note).toHaveAttribute('data-message-role', 'user');
  await expect(note).toContainText('Nota de voz procesada por Tendral AI');
  await expect(note.getByLabel('Tu nota de voz')).toHaveAttribute('src', /^blob:/);
  // The recorded WebM carries no length of its own; the player still shows how long the note is.
  await expect
    .poll(() => note.getByLabel('Tu nota de voz').evaluate((audio: HTMLAudioElement) => Number.isFinite(audio.duration) && audio.duration > 0 && audio.currentTime === 0))
    .toBe(true);
  const [transcription] = (await standin.assistant.log()).transcriptions;
  expect(transcription).toMatchObject({ container: 'webm', mimeType: expect.stringMatching(/^audio\/webm/) });
  expect(transcription!.size).toBeGreaterThan(0);

  const reply = assistant.lastAnswer().getByLabel('Respuesta de voz de Tendral AI');
  await expect(reply).toHaveAttribute('src', /^blob:/);
  const seconds = await reply.evaluate(
    (audio: HTMLAudioElement) =>
      new Promise<number>((resolve, reject) => {
        if (audio.readyState >= HTMLMediaElement.HAVE_METADATA) resolve(audio.duration);
        audio.addEventListener('loadedmetadata', () => resolve(audio.duration));
        audio.addEventListener('error', () => reject(new Error(`the voice reply does not play: ${audio.error?.message ?? ''}`)));
        audio.load();
      }),
  );
  expect(seconds).toBeGreaterThan(0);
  const { speech } = await standin.assistant.log();
  expect(speech).toHaveLength(1);
  expect(speech[0]!.bytes).toBeGreaterThan(44);
});
