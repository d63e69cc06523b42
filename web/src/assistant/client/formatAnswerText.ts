// Answers arrive as one paragraph; numbered steps and the closing advice read better on lines of their own.
const beforeNumberedItem = /\s+(?=(?:1[0-9]|[1-9])\.\s+[A-ZÁÉÍÓÚÜÑ¿¡])/gu;
const beforeAdvice = /\s+(?=(?:recuerda|si\s+necesitas\s+ayuda)(?![\p{L}\p{N}_])|importante:|si\s+quieres,)/giu;
const tooManyLineBreaks = /\n{3,}/g;

export function formatAnswerText(text: string): string {
  const normalized = text.replace(/\r\n?/g, '\n').trim();
  if (!normalized) return '';
  return normalized.replace(beforeNumberedItem, '\n').replace(beforeAdvice, '\n\n').replace(tooManyLineBreaks, '\n\n');
}
