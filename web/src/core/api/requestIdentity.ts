// A write that has no server-side number until it is saved (a movement, a purchase, a supplier
// return) must carry the same request id when a save whose answer was lost is sent again: the
// server then applies it once. The id stays while the content is the same and is renewed when the
// content changes (so the server never answers changed content with the earlier write) or after a
// success.

export interface HeldRequestId {
  content: string;
  id: string;
}

/** The id to send for `content` (the request without its id), and what to hold for the next try. */
export function requestIdFor(held: HeldRequestId | null, content: unknown, newId: () => string = () => crypto.randomUUID()): HeldRequestId {
  const key = JSON.stringify(content);
  return held && held.content === key ? held : { content: key, id: newId() };
}
