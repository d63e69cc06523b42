import type { AssistantMessage } from './assistantMessage';

// The one line under a message that says where it came from; plain messages (welcome, errors) have none.
export function messageCaption(message: AssistantMessage): string | null {
  if (message.preview) return 'Demostración segura de Staging';
  if (message.voiceNote) return 'Nota de voz procesada por Tendral AI';
  if (message.provider === 'elevenlabs') return 'Respuesta de Tendral AI';
  if (message.aiStatus === undefined) return null;
  if (message.aiStatus === 'generated') return 'Respuesta procesada por IA';
  if (message.aiStatus === 'fallback') return 'Respuesta segura de respaldo';
  return 'Modo seguro sin IA';
}
