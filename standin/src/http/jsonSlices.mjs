// The JSON text of an answer in slices that join to JSON.stringify's text:
// a long list at the top of the answer goes a slice of records at a time, so
// that its first bytes can leave before its last ones are written.
import { ViewedList } from './viewedList.mjs';

const isList = (value) => Array.isArray(value) || value instanceof ViewedList;

const slicesOfList = function* (list, sliceLength) {
  yield '[';
  for (let start = 0; start < list.length; start += sliceLength) {
    // A slice written as a list of its own, brackets dropped: one call is quicker than one per record.
    const slice = JSON.stringify(list.slice(start, start + sliceLength)).slice(1, -1);
    yield start > 0 ? `,${slice}` : slice;
  }
  yield ']';
};

const slicesOfValue = (value, sliceLength) => (isList(value) ? slicesOfList(value, sliceLength) : [JSON.stringify(value)]);

/** Whether the answer holds a list long enough to go in slices. */
export function holdsLongList(body, longFrom) {
  if (isList(body)) return body.length >= longFrom;
  return typeof body === 'object' && body !== null && Object.values(body).some((value) => isList(value) && value.length >= longFrom);
}

export function* jsonSlices(body, sliceLength) {
  if (typeof body !== 'object' || body === null || typeof body.toJSON === 'function' || Array.isArray(body)) {
    yield* slicesOfValue(body, sliceLength);
    return;
  }
  let separator = '{';
  for (const [key, value] of Object.entries(body)) {
    // Members JSON leaves out: nothing to write, not even a key.
    if (value === undefined || typeof value === 'function' || typeof value === 'symbol') continue;
    yield `${separator}${JSON.stringify(key)}:`;
    separator = ',';
    yield* slicesOfValue(value, sliceLength);
  }
  yield separator === '{' ? '{}' : '}';
}
