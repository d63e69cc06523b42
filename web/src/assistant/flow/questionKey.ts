// Two questions that differ only in spacing or capitals are the same question for the answer cache.
export function questionKey(question: string): string {
  return question.trim().replace(/\s+/g, ' ').toLocaleLowerCase('es');
}
