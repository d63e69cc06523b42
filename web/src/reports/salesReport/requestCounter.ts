/**
 * Tells the answer of the latest request apart from older ones still on their way: each request
 * takes a number, and only the number taken last is current. Invalidating (the page left) makes
 * every number taken so far stale.
 */
export interface RequestCounter {
  take(): number;
  isCurrent(ticket: number): boolean;
  invalidate(): void;
}

export function createRequestCounter(): RequestCounter {
  let latest = 0;
  return {
    take: () => ++latest,
    isCurrent: (ticket) => ticket === latest,
    invalidate: () => {
      latest += 1;
    },
  };
}
