import { advanceErrorTexts, advanceRequestTexts } from './advancePageTexts';

// Searched in this order: a message naming two codes shows the first one's sentence.
const knownCodes = Object.keys(advanceErrorTexts) as (keyof typeof advanceErrorTexts)[];

/** The sentence for a refusal of the advance procedures, found by the code its message holds. */
export function advanceErrorMessage(message: string): string {
  const code = knownCodes.find((candidate) => message.includes(candidate));
  return code ? advanceErrorTexts[code] : advanceRequestTexts.unknownRefusal;
}
