/**
 * One record per id: the last record of an id wins, in the position of its first appearance.
 * A list can name a document twice when it changed while the server was paging through it.
 */
export function uniqueById<T extends { id: string }>(records: readonly T[]): T[] {
  const byId = new Map<string, T>();
  for (const record of records) byId.set(record.id, record);
  return [...byId.values()];
}
