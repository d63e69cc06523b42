/**
 * The value kept for `key`, made by `make` the first time it is asked for and held as long as the
 * key lives: for what is worked out once per list (search texts, figures) and asked for again at
 * every keystroke or render. A list is never changed in place, so its value never goes stale.
 */
export function keptFor<Key extends object, Value>(cache: WeakMap<Key, Value>, key: Key, make: (key: Key) => Value): Value {
  let value = cache.get(key);
  if (value === undefined) {
    value = make(key);
    cache.set(key, value);
  }
  return value;
}
