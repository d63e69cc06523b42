import { describe, expect, it } from 'vitest';
import type { AssistantMessage } from './assistantMessage';
import type { FlowSession } from './FlowSession';
import { fakeSession } from './flowTestHarness.testing';

const identityText =
  'Soy Tendral AI, tecnología de Tendral. Estoy aquí para ayudarte con Tendral POS y tu negocio. Por seguridad, no comparto detalles internos de nuestra tecnología.';

describe('the transcript', () => {
  it.each<[string, (session: FlowSession) => void, AssistantMessage[]]>([
    [
      'numbers messages after the welcome and keeps no empty field',
      (session) => {
        session.appendMessage({ role: 'user', content: '¿Cuánto vendí?', audioUrl: undefined });
        session.appendMessage({ role: 'user', content: '¿Y ayer?', voiceNote: true });
      },
      [
        { id: 2, role: 'user', content: '¿Cuánto vendí?' },
        { id: 3, role: 'user', content: '¿Y ayer?', voiceNote: true },
      ],
    ],
    [
      "filters the assistant's texts and its error texts",
      (session) => session.addAssistantMessage({ content: '  1. Revisa la caja 2. Cuenta el efectivo  ', audioError: 'Soy un modelo de OpenAI.' }),
      [{ id: 2, role: 'assistant', content: '1. Revisa la caja\n2. Cuenta el efectivo', audioError: identityText }],
    ],
  ])('%s', (_case, write, written) => {
    const { session } = fakeSession();
    write(session);
    expect(session.getState().messages.slice(1)).toEqual(written);
  });

  it('once forgotten, revokes every address it made and numbers from the welcome again', () => {
    const { session, addresses } = fakeSession();
    const made = [session.makeAddress(new Blob(['a'])), session.makeAddress(new Blob(['b']))];
    session.appendMessage({ role: 'user', content: 'Hola' });
    session.forgetTranscript();
    session.restart('Hola, soy Tendral AI.');
    session.appendMessage({ role: 'user', content: 'Otra vez' });
    expect(addresses.revoke.mock.calls).toEqual(made.map((address) => [address]));
    expect(session.getState().messages.map((message) => message.id)).toEqual([1, 2]);
  });
});
