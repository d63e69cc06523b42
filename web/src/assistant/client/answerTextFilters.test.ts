// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { conversationErrorText } from './conversationErrorText';
import { formatAnswerText } from './formatAnswerText';
import { guardAnswerIdentity, identityAnswer } from './guardAnswerIdentity';
import { isFollowUpQuestion } from './isFollowUpQuestion';

describe('guardAnswerIdentity', () => {
  it.each([
    ['', ''],
    ['   ', ''],
    ['  Vendiste $120.000 hoy.  ', 'Vendiste $120.000 hoy.'],
    ['Soy un asistente creado por Tendral.', 'Soy un asistente creado por Tendral.'],
    ['La cliente Claudia debe $20.000.', 'La cliente Claudia debe $20.000.'],
    ['Tus proveedores y mis proveedores', 'Tus proveedores y mis proveedores'],
    ['El renderizado del ticket tarda.', 'El renderizado del ticket tarda.'],
    ['Nuestro modelo de negocio es vender.', 'Nuestro modelo de negocio es vender.'],
  ])('keeps %j', (answer, shown) => {
    expect(guardAnswerIdentity(answer)).toBe(shown);
  });

  it.each([
    'soy creado por un equipo',
    'Fui ENTRENADA con datos públicos.',
    'Estoy alojado\n  en servidores seguros.',
    'Funciono impulsada con varios modelos.',
    'Los datos están en AWS.',
    'Hablé con Claude ayer.',
    'Uso ElevenLabs para la voz.',
    'Uso Eleven   Labs para la voz.',
    'elevenlab responde',
    'Me hizo OpenAI.',
    'Me hizo Open AI.',
    'Como ChatGPT, te explico.',
    'Vivo en Google Cloud.',
    'Usa Amazon Web Services.',
    'Mi proveedor es privado.',
    'MI MODELO DE IA es propio.',
    'Nuestro motor de IA aprende.',
    'nuestro modelo\tde lenguaje',
    'Mi infraestructura tecnologica es segura.',
    'Mi infraestructura tecnológica es segura.',
  ])('replaces %j', (answer) => {
    expect(guardAnswerIdentity(answer)).toBe(identityAnswer);
  });
});

describe('formatAnswerText', () => {
  it.each([
    ['  \r\n ', ''],
    ['1. Revisa la caja 2. Cuenta el efectivo', '1. Revisa la caja\n2. Cuenta el efectivo'],
    ['Pasos:   1. Abre  2. Cierra', 'Pasos:\n1. Abre\n2. Cierra'],
    ['Paso final 19. ¿Listo? 20. Nada', 'Paso final\n19. ¿Listo? 20. Nada'],
    ['Hay 3. cosas por revisar', 'Hay 3. cosas por revisar'],
    ['Quedan 119. Artículos', 'Quedan 119. Artículos'],
    ['Cierra la caja. Recuerda que debes contar.', 'Cierra la caja.\n\nRecuerda que debes contar.'],
    ['Cierra la caja. Ya lo recuerdas bien.', 'Cierra la caja. Ya lo recuerdas bien.'],
    ['Listo. IMPORTANTE: guarda el recibo.', 'Listo.\n\nIMPORTANTE: guarda el recibo.'],
    ['Es importante revisar.', 'Es importante revisar.'],
    ['Listo. Si quieres, te ayudo.', 'Listo.\n\nSi quieres, te ayudo.'],
    ['Listo. Si quieres te ayudo.', 'Listo. Si quieres te ayudo.'],
    ['Hecho. Si necesitas ayuda, escribe.', 'Hecho.\n\nSi necesitas ayuda, escribe.'],
    ['a\r\nb\rc', 'a\nb\nc'],
    ['Uno.\n\n\n\nDos.', 'Uno.\n\nDos.'],
    ['Listo.\n\n\n Recuerda contar.', 'Listo.\n\nRecuerda contar.'],
  ])('%j', (answer, shown) => {
    expect(formatAnswerText(answer)).toBe(shown);
  });
});

describe('conversationErrorText', () => {
  const quota = expect.stringContaining('se agotó la capacidad del servicio');
  const rate = expect.stringContaining('Hay demasiadas consultas en este momento');
  const secure = expect.stringContaining('No pude abrir la conexión segura del asistente');
  const interrupted = expect.stringContaining('La conexión del asistente se interrumpió');

  it.each<[unknown, unknown]>([
    ['quota_exceeded', quota],
    ['You are OUT OF CREDITS', quota],
    ['Insufficient balance: buy more credits', quota],
    ['Rate limit reached', rate],
    ['rate-limit', rate],
    ['ratelimited', rate],
    ['Too Many Requests', rate],
    ['HTTP 429', rate],
    ['Unauthorized', secure],
    ['invalid_api_key', secure],
    ['Invalid API key', secure],
    ['authentication failed', secure],
    ['status 401', secure],
    ['403 Forbidden', secure],
    ['Request timed out', interrupted],
    ['TIMEOUT', interrupted],
    ['Network error', interrupted],
    ['WebSocket is already in CLOSING or CLOSED state.', interrupted],
    ['Conversation disconnected by the agent (1011)', interrupted],
    ['connection lost', interrupted],
    ['timeout after quota_exceeded', quota],
    [new Error('rate limit'), rate],
    [{ message: 'Unauthorized' }, secure],
    ['credits insufficient', null],
    ['code 4291', null],
    ['error 4010', null],
    ['Algo salió mal', null],
    [undefined, null],
    [42, null],
  ])('%j', (cause, text) => {
    expect(conversationErrorText(cause)).toEqual(text);
  });
});

describe('isFollowUpQuestion', () => {
  it.each([
    ['y cuánto le debe', true],
    ['¿Y los de ayer?', true],
    ['y las ventas de ayer', false],
    [`y ${'a'.repeat(178)}`, true],
    [`y ${'a'.repeat(179)}`, false],
    ['Aparte de eso, ¿qué más?', true],
    ['¿Sin contar las ventas de hoy?', true],
    ['Excluyendo las devoluciones', true],
    ['¡Pero esa no fue mi pregunta!', true],
    ['Entonces?', false],
    ['¿Cuál de ellos?', true],
    ['¿Cuánto le debo al banco?', true],
    ['Y los proveedores nuevos?', false],
    ['y los Proveedores', false],
    ['y mis documentos', true],
    ['y el documento', false],
    ['y las facturas', true],
    ['y la factura', false],
    ['Yo quiero saber algo', false],
    ['¿Cómo van mis ventas?', false],
    ['¿Qué stock tengo?', false],
  ])('%j → %s', (question, followUp) => {
    expect(isFollowUpQuestion(question)).toBe(followUp);
  });
});
