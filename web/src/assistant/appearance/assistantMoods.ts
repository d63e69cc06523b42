// The assistant's four faces: which one shows follows what the panel is doing.

export type AssistantMood = 'consulting' | 'idle' | 'thinking' | 'working';

export interface AssistantMoodLook {
  label: string;
  description: string;
  picture: string;
}

export const assistantMoods: Record<AssistantMood, AssistantMoodLook> = {
  consulting: { label: 'Consultando', description: 'Buscando información segura…', picture: '/brands/tendral-ai-consulting.jpg' },
  idle: { label: 'En descanso', description: 'Aquí cuando me necesites.', picture: '/brands/tendral-ai-idle.jpg' },
  thinking: { label: 'Pensando', description: 'Entendiendo tu pregunta…', picture: '/brands/tendral-ai-thinking.jpg' },
  working: { label: 'Trabajando', description: 'Listo para ayudarte.', picture: '/brands/tendral-ai-working.jpg' },
};

export interface MoodInputs {
  open: boolean;
  /** A question is being answered or a voice note transcribed. */
  answering: boolean;
  question: string;
}

export function assistantMoodOf({ open, answering, question }: MoodInputs): AssistantMood {
  if (!open) return 'idle';
  if (answering) return 'consulting';
  return question ? 'thinking' : 'working';
}
