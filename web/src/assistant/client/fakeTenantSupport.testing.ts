import { vi } from 'vitest';

// The hosted session and the network as the assistant's client sees them, for its tests.

export const hostedSession = { current: { access_token: 'token-ana', user: { id: 'user-ana' } } as object | null };

export const fakeHostedClient = {
  auth: { getSession: async () => ({ data: { session: hostedSession.current } }) },
};

export type FakeReply = { status: number; body?: unknown; raw?: BodyInit } | 'network' | 'hang';

function responseOf(reply: Exclude<FakeReply, 'network' | 'hang'>): Response {
  const body = reply.raw ?? (reply.body === undefined ? null : JSON.stringify(reply.body));
  return new Response(body, { status: reply.status });
}

/** A fetch that answers the given replies in order; 'hang' waits until the request is aborted. */
export function scriptedFetch(...replies: FakeReply[]) {
  const queue = [...replies];
  return vi.fn((_url: string, init?: RequestInit) => {
    const reply = queue.shift();
    if (reply === undefined) throw new Error('unexpected request');
    if (reply === 'network') return Promise.reject(new TypeError('Failed to fetch'));
    if (reply === 'hang') {
      return new Promise<Response>((_resolve, reject) => {
        init?.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')));
      });
    }
    return Promise.resolve(responseOf(reply));
  });
}

export function sentJson(fetch: ReturnType<typeof scriptedFetch>, call = 0): unknown {
  return JSON.parse(String(fetch.mock.calls[call]?.[1]?.body));
}

export function sentHeaders(fetch: ReturnType<typeof scriptedFetch>, call = 0): Headers {
  return new Headers(fetch.mock.calls[call]?.[1]?.headers);
}
