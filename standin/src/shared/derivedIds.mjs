import { createHash } from 'node:crypto';

// Ids and draws derived from a text by SHA-256, so that generated records come
// out the same on every run.

// A UUID-shaped id (version 4, variant a) derived from the text.
export function derivedUuid(text) {
  const hex = createHash('sha256').update(text).digest('hex');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-4${hex.slice(13, 16)}-a${hex.slice(17, 20)}-${hex.slice(20, 32)}`;
}

// A stream of numbers in [0, 1) drawn from the hashes of the seed and a counter.
export function derivedDraws(seed) {
  let counter = 0;
  let words = [];
  return () => {
    if (words.length === 0) {
      const digest = createHash('sha256').update(`${seed}:${counter}`).digest();
      counter += 1;
      words = Array.from({ length: digest.length / 4 }, (_, index) => digest.readUInt32BE(index * 4));
    }
    return words.pop() / 2 ** 32;
  };
}
