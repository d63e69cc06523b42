import { wholeWords } from './wholeWords';

// The assistant speaks as Tendral's own technology: an answer that names a supplier of its
// make-up, or describes how it was built, is replaced as a whole.
const vendorNames = wholeWords([
  'eleven\\s+labs',
  'elevenlabs?',
  'open\\s+ai',
  'openai',
  'anthropic',
  'claude',
  'chat\\s+gpt',
  'chatgpt',
  'qwen',
  'gemini',
  'deepseek',
  'mistral',
  'cohere',
  'groq',
  'perplexity',
  'supabase',
  'cloudflare',
  'render',
  'google\\s+cloud',
  'amazon\\s+web\\s+services',
  'aws',
  'azure',
]);

const selfDescriptions = wholeWords([
  '(?:mi|nuestro)\\s+(?:proveedor|modelo\\s+de\\s+ia|modelo\\s+de\\s+lenguaje|motor\\s+de\\s+ia|infraestructura\\s+tecnol[oó]gica)',
  '(?:fui|soy|estoy|funciono)\\s+(?:cread|desarrollad|entrenad|basad|impulsad|alojad)[oa]\\s+(?:por|en|con)',
]);

export const identityAnswer =
  'Soy Tendral AI, tecnología de Tendral. Estoy aquí para ayudarte con Tendral POS y tu negocio. Por seguridad, no comparto detalles internos de nuestra tecnología.';

export function guardAnswerIdentity(text: string): string {
  const trimmed = text.trim();
  if (vendorNames.test(trimmed) || selfDescriptions.test(trimmed)) return identityAnswer;
  return trimmed;
}
