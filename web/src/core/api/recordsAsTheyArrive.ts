/**
 * Reads a JSON answer whose pieces arrive one after another and parses the records of the list it
 * starts with (the first member of a top-level object, or a top-level list) a batch at a time
 * while the rest is still on its way, each batch by JSON.parse. A year's sales report is 40 MB:
 * parsed whole after its last byte it took 250-330 ms in the desktop window.
 *
 * A batch ends where the next record starts as the list's first record does (`},{"id":` when
 * that is its first key). JSON.parse of a batch succeeds only if it ends between two records of
 * the list: inside a string, a nested record or a later list its quotes or brackets do not close.
 * So a batch that fails ends the reading ahead, and the rest is parsed at the end with the
 * beginning of the answer.
 *
 * `finish` answers what JSON.parse of the whole text answers, and throws where it throws: what
 * this reader does not follow (a key given twice, a top level that is neither object nor list)
 * is parsed whole at the end instead.
 */
export interface RecordsAsTheyArrive {
  add(piece: string): void;
  finish(): unknown;
}

export interface ListReadingSizes {
  /** Below this many characters the text is only kept, and parsed whole at the end. */
  startsAt: number;
  /** A batch of records is parsed once this many characters of them are in. */
  batchCharacters: number;
}

const defaultSizes: ListReadingSizes = { startsAt: 1 << 20, batchCharacters: 1 << 18 };

// The member the list goes under while the rest is parsed: no answer names a member so.
const restKey = '\u0000records read ahead';

interface Head {
  /** The answer up to and with the list's opening bracket. */
  opening: string;
  /** The list's member; absent for a top-level list. */
  key?: string;
  /** What starts every record after the first, as it starts the first: `,{"id":`. */
  recordStart: string;
}

const WHITESPACE = /\s/;

// The answer's beginning up to its first long list and that list's first key, once all of that is
// in; null while it is not; undefined when the answer does not start so (it is then parsed whole).
function headOf(text: string): Head | null | undefined {
  let at = 0;
  const skipSpace = () => {
    while (at < text.length && WHITESPACE.test(text[at])) at += 1;
  };
  // A JSON string starting at `at`; null when it does not end in the text yet.
  const stringAt = (): string | null | undefined => {
    if (text[at] !== '"') return undefined;
    for (let end = at + 1; end < text.length; end += 1) {
      if (text[end] === '\\') end += 1;
      else if (text[end] === '"') {
        const value = JSON.parse(text.slice(at, end + 1)) as string;
        at = end + 1;
        return value;
      }
    }
    return null;
  };
  skipSpace();
  if (at >= text.length) return null;
  let key: string | undefined;
  if (text[at] === '{') {
    // Only a list that is the first member: members before it would need reading as they come.
    at += 1;
    skipSpace();
    const name = stringAt();
    if (name === null) return null;
    if (name === undefined) return undefined;
    skipSpace();
    if (at >= text.length) return null;
    if (text[at] !== ':') return undefined;
    at += 1;
    skipSpace();
    if (at >= text.length) return null;
    if (text[at] !== '[') return undefined;
    key = name;
  } else if (text[at] !== '[') {
    return undefined;
  }
  const opening = text.slice(0, at + 1);
  at += 1;
  skipSpace();
  if (at >= text.length) return null;
  if (text[at] !== '{') return undefined;
  at += 1;
  const first = stringAt();
  if (first === null) return null;
  if (first === undefined) return undefined;
  return { opening, key, recordStart: `,{${JSON.stringify(first)}:` };
}

export function recordsAsTheyArrive(sizes: ListReadingSizes = defaultSizes): RecordsAsTheyArrive {
  const pieces: string[] = [];
  let kept = 0;
  // Reading: null until the head is in; false once the answer is to be parsed whole.
  let head: Head | null | false = null;
  // The list's text not yet parsed, from the start of a record.
  let pending = '';
  const records: unknown[] = [];
  // Off once a batch fails: the list has ended, or its records hold records starting alike.
  let readingAhead = true;

  const readAhead = () => {
    if (!readingAhead || pending.length < sizes.batchCharacters) return;
    const recordStart = (head as Head).recordStart;
    const end = pending.lastIndexOf(`}${recordStart}`);
    if (end <= 0) return;
    let batch: unknown[];
    try {
      batch = JSON.parse(`[${pending.slice(0, end + 1)}]`) as unknown[];
    } catch {
      readingAhead = false;
      return;
    }
    for (const record of batch) records.push(record);
    pending = pending.slice(end + 2);
  };

  const startReading = () => {
    const text = pieces.join('');
    let found: Head | null | undefined;
    try {
      found = headOf(text);
    } catch {
      // A key JSON.parse refuses: the whole text is refused at the end.
      found = undefined;
    }
    if (found === null) return;
    if (found === undefined) {
      head = false;
      return;
    }
    head = found;
    pending = text.slice(found.opening.length);
    readAhead();
  };

  const whole = () => JSON.parse(pieces.join('')) as unknown;

  return {
    add(piece) {
      if (!piece) return;
      pieces.push(piece);
      kept += piece.length;
      if (head === false || kept < sizes.startsAt) return;
      if (head === null) {
        startReading();
        // A beginning that does not end within twice the size to start at is not one to read ahead.
        if (head === null && kept > 2 * sizes.startsAt) head = false;
      } else {
        pending += piece;
        readAhead();
      }
    },
    finish() {
      if (!head || records.length === 0) return whole();
      const { opening, key } = head;
      // The answer without the records read ahead: the beginning, then the rest of the list.
      const beginning = key === undefined ? opening : `${opening.slice(0, opening.indexOf('{') + 1)}${JSON.stringify(restKey)}:[`;
      let value: unknown;
      try {
        value = JSON.parse(`${beginning}${pending}`) as unknown;
      } catch {
        return whole();
      }
      if (key === undefined) return records.concat(value as unknown[]);
      // The list's key given again further on: JSON.parse keeps the last, so the whole decides.
      if (Object.hasOwn(value as object, key)) return whole();
      const answer: Record<string, unknown> = {};
      for (const [name, member] of Object.entries(value as Record<string, unknown>)) {
        const own = name === restKey ? key : name;
        // As JSON.parse makes it: an own member, even one named "__proto__".
        Object.defineProperty(answer, own, { value: name === restKey ? records.concat(member as unknown[]) : member, writable: true, enumerable: true, configurable: true });
      }
      return answer;
    },
  };
}
