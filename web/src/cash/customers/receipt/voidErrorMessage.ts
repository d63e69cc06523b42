import { voidRefusals, voidTexts } from './voidTexts';

const codePattern = /[A-Z][A-Z0-9_]{2,}/g;

/**
 * The sentence for a refused context read or void. The service raises the code as the message,
 * sometimes wrapped in more text; anything unknown, a lost answer included, may still have been
 * applied, so it asks for a retry with the same data.
 */
export function voidErrorMessage(message: string | null | undefined): string {
  const known = (message ?? '').match(codePattern)?.find((code) => Object.hasOwn(voidRefusals, code));
  return known ? voidRefusals[known]! : voidTexts.uncertain;
}
