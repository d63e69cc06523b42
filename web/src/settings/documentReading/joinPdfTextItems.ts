// A font that joins "fi", "fl", "ff", "ffi" or "ffl" into one glyph may mark that glyph with
// its letters apart from the rest of the word, and pdf.js then gives it as a piece of its own.
const ligaturePiece = /^(?:ff[il]?|f[il])$/;
const endsInLetter = /\p{L}$/u;
const startsWithLetter = /^\p{L}/u;

/**
 * A page's text pieces joined with single spaces, each in Unicode compatibility form (so "ﬁ"
 * reads "fi"), and a ligature piece joined again to the letters it touches: "Pre", "fi", "jo"
 * reads "Prefijo", while "Fecha", " ", "fi", "n" keeps its space before "fin".
 */
export function joinPdfTextItems(pieces: readonly string[]): string {
  let text = '';
  let previous = '';
  for (const piece of pieces.map((raw) => raw.normalize('NFKC'))) {
    const joined = ligaturePiece.test(piece) ? endsInLetter.test(previous) : ligaturePiece.test(previous) && startsWithLetter.test(piece);
    text += text === '' || joined ? piece : ` ${piece}`;
    previous = piece;
  }
  return text;
}
