import { apiTexts } from '../../../core/api/apiTexts';

/** What the message line shows for a failed write or load: its own message, else the general one. */
export function operationFailureText(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : apiTexts.defaultFailure;
}
