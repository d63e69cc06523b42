/** The search text as the report compares it: trimmed and in lower case for Spanish. */
export function normalizedReportSearch(text: string): string {
  return text.trim().toLocaleLowerCase('es');
}

// A record's searchable text is built once: a period can hold tens of thousands of documents and
// every keystroke compares them all.
const searchTexts = new WeakMap<object, string>();

/** Whether the record's fields, joined by blanks and in lower case, contain the normalized search text. */
export function matchesReportSearch(search: string, record: object, fields: () => readonly (string | null | undefined)[]): boolean {
  if (!search) return true;
  let text = searchTexts.get(record);
  if (text === undefined) {
    text = fields()
      .map((field) => field ?? '')
      .join(' ')
      .toLocaleLowerCase('es');
    searchTexts.set(record, text);
  }
  return text.includes(search);
}
