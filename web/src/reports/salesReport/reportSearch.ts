import { keptFor } from '../../core/memo/keptFor';
import { foldSearchText } from '../../core/text/foldSearchText';

/** The search text as the report compares it: folded like every other search, so "lucia" finds "Lucía". */
export function normalizedReportSearch(text: string): string {
  return foldSearchText(text);
}

// A list's searchable texts are built once, in its order: a period can hold tens of thousands of
// documents and every keystroke compares them all. A list is only ever searched by its own fields.
const listTexts = new WeakMap<readonly object[], readonly string[]>();

type SearchFields<Record> = (record: Record) => readonly (string | null | undefined)[];

/** Each record's fields, joined by blanks and folded, at the record's place in the list; made on first use and kept. */
export function reportSearchTexts<Record extends object>(list: readonly Record[], fields: SearchFields<Record>): readonly string[] {
  return keptFor(listTexts, list, () => list.map((record) => foldSearchText(fields(record).map((field) => field ?? '').join(' '))));
}
