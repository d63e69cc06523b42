// The JSON text of an answer in slices that join to JSON.stringify's text:
// a long list at the top of the answer goes a slice of records at a time, so
// that its first bytes can leave before its last ones are written.

const slicesOfList = function* (list, sliceLength) {
  yield '[';
  for (let start = 0; start < list.length; start += sliceLength) {
    const slice = list.slice(start, start + sliceLength).map((record) => JSON.stringify(record) ?? 'null');
    yield (start > 0 ? ',' : '') + slice.join(',');
  }
  yield ']';
};

const slicesOfValue = (value, sliceLength) => (Array.isArray(value) ? slicesOfList(value, sliceLength) : [JSON.stringify(value)]);

/** Whether the answer holds a list long enough to go in slices. */
export function holdsLongList(body, longFrom) {
  if (Array.isArray(body)) return body.length >= longFrom;
  return typeof body === 'object' && body !== null && Object.values(body).some((value) => Array.isArray(value) && value.length >= longFrom);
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
