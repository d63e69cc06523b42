// A question read without accents or capitals, and whole-word tests on it. A word is a run of
// ASCII letters, digits and underscore, which is exactly what JavaScript's \b separates.
const combiningMarks = /[\u0300-\u036f]/g;

export function foldQuestion(question: string): string {
  return question.normalize('NFD').replace(combiningMarks, '').toLocaleLowerCase('es');
}

/**
 * A whole-word pattern from the notation of the rules: words separated by single spaces, a letter
 * group in parentheses optional ("cuenta(s) por pagar" stands for "cuenta por pagar" and
 * "cuentas por pagar"), and a trailing "*" for any ending ("descarg*").
 */
export function wordPattern(notation: string): RegExp {
  const source = notation.replace(/\(([a-z]+)\)/g, '(?:$1)?').replace(/\*$/, '\\w*');
  return new RegExp(`\\b${source}\\b`);
}

/** Whether the folded text holds at least one of the patterns. */
export function holdsAny(folded: string, patterns: readonly RegExp[]): boolean {
  return patterns.some((pattern) => pattern.test(folded));
}
