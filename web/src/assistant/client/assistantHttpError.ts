import { assistantClientTexts } from './assistantClientTexts';

/** The text of a refused feedback, transcription or speech request. */
export function assistantHttpError(status: number, fallback: string): string {
  switch (status) {
    case 401:
      return assistantClientTexts.sessionExpired;
    case 403:
      return assistantClientTexts.noAccessToTenant;
    case 413:
      return assistantClientTexts.voiceNoteTooLong;
    case 429:
      return assistantClientTexts.tooManyRequests;
    default:
      return fallback;
  }
}
