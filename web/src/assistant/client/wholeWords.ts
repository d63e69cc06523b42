// JavaScript's \b knows only ASCII letters: an accented letter would end a word. These bounds
// treat every Unicode letter and digit as part of a word.
const notAfterWordCharacter = '(?<![\\p{L}\\p{N}_])';
const notBeforeWordCharacter = '(?![\\p{L}\\p{N}_])';

/** A case-insensitive pattern matching any of the alternatives (regular-expression sources) as whole words. */
export function wholeWords(alternatives: readonly string[]): RegExp {
  return new RegExp(`${notAfterWordCharacter}(?:${alternatives.join('|')})${notBeforeWordCharacter}`, 'iu');
}
