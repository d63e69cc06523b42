const combiningMarks = /\p{M}/gu;
const beyondAscii = /\P{ASCII}/u;

/**
 * A text as searches compare it: accents dropped, trimmed and in lower case, so "Lucía" finds
 * "lucia". Spanish has no casing rules of its own, so the plain lower case is the es-CO one and
 * spares the locale lookup; plain ASCII has no accents to take apart.
 */
export function foldSearchText(text: string): string {
  const bare = beyondAscii.test(text) ? text.normalize('NFD').replace(combiningMarks, '') : text;
  return bare.trim().toLowerCase();
}
