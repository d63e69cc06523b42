// One entry of the assistant's transcript and what a rating or a problem report points at.

type MessageRole = 'user' | 'assistant';

export interface AssistantMessage {
  /** The welcome is 1; every later message takes the next number. */
  id: number;
  role: MessageRole;
  content: string;
  /** Object address of the recorded voice note or of the spoken reply. */
  audioUrl?: string;
  audioError?: string;
  /** A user message that came from a voice note. */
  voiceNote?: boolean;
  provider?: 'elevenlabs';
  aiStatus?: string;
  preview?: boolean;
  report?: { downloadUrl: string; fileName: string };
}

export const welcomeMessageId = 1;

export type MessageRating = 'helpful' | 'not_helpful';

/** A problem report ("bug") or the report behind a thumbs-down ("not_helpful", with its message). */
export interface FeedbackTarget {
  kind: 'bug' | 'not_helpful';
  messageId?: number;
}
