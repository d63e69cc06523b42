import { wholeWords } from './wholeWords';

// What went wrong with the agent, told in the operator's terms; a cause not listed gets no text here.
const causes: readonly { pattern: RegExp; message: string }[] = [
  {
    pattern: /quota_exceeded|out of credits|insufficient.*credits/isu,
    message:
      'La conversación con IA está pausada porque se agotó la capacidad del servicio. No es un problema de tu negocio. Puedes seguir consultando los datos y guías verificados del POS; vuelve a intentar la conversación cuando Tendral restablezca el servicio.',
  },
  {
    pattern: new RegExp(`rate.?limit|too many requests|${wholeWords(['429']).source}`, 'isu'),
    message: 'Hay demasiadas consultas en este momento. Espera unos segundos y vuelve a enviar tu pregunta; tus datos no se han cambiado.',
  },
  {
    pattern: new RegExp(`unauthorized|invalid.api.key|authentication|${wholeWords(['401', '403']).source}`, 'isu'),
    message: 'No pude abrir la conexión segura del asistente. Tu información no se ha cambiado; Tendral debe revisar la conexión.',
  },
  {
    pattern: /timeout|timed out|network|websocket|disconnected|connection/iu,
    message: 'La conexión del asistente se interrumpió. Vuelve a enviar tu pregunta; tus datos no se han cambiado.',
  },
];

function messageOf(errorOrText: unknown): string {
  if (typeof errorOrText === 'string') return errorOrText;
  if (errorOrText instanceof Error) return errorOrText.message;
  if (typeof errorOrText === 'object' && errorOrText !== null && 'message' in errorOrText) {
    const message = (errorOrText as { message: unknown }).message;
    if (typeof message === 'string') return message;
  }
  return '';
}

export function conversationErrorText(errorOrText: unknown): string | null {
  const message = messageOf(errorOrText);
  return causes.find((cause) => cause.pattern.test(message))?.message ?? null;
}
