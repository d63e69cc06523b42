/** Column letters of a 0-based position: A to Z, then AA, AB and so on (bijective base 26). */
export function xlsxColumnLetters(position: number): string {
  let letters = '';
  for (let n = position + 1; n > 0; n = Math.floor((n - 1) / 26)) {
    letters = String.fromCharCode(65 + ((n - 1) % 26)) + letters;
  }
  return letters;
}
