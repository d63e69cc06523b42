import { foldSearchText } from '../../core/text/foldSearchText';

/** The search text as the report compares it: folded like every other search, so "lucia" finds "Lucía". */
export function normalizedReportSearch(text: string): string {
  return foldSearchText(text);
}

// A record's searchable text is built once: a period can hold tens of thousands of documents and
// every keystroke compares them all.
const searchTexts = new WeakMap<object, string>();

type SearchFields = () => readonly (string | null | undefined)[];

/** The record's fields joined by blanks and folded, made on first use and kept. */
export function reportSearchText(record: object, fields: SearchFields): string {
  let text = searchTexts.get(record);
  if (text === undefined) {
    text = foldSearchText(fields().map((field) => field ?? '').join(' '));
    searchTexts.set(record, text);
  }
  return text;
}

/** Whether the record's fields, joined by blanks and folded, contain the normalized search text. */
export function matchesReportSearch(search: string, record: object, fields: SearchFields): boolean {
  return !search || reportSearchText(record, fields).includes(search);
}
