import WebSocket from 'ws';
import { accessTokenOf, fixture, tenantSupportOriginOf } from './standIn.mjs';

// Calls of the tenant-support tests: a fixture user signed in on the main
// listener calling the tenant-support one, the controls, and an agent socket
// opened as the conversation library opens it.

export async function tenantSupportUser(origin, username) {
  const user = fixture.users.find((entry) => entry.username === username);
  const accessToken = await accessTokenOf(origin, username);
  const supportOrigin = tenantSupportOriginOf(origin);
  return {
    id: user.id,
    // Answers { status, contentType, body } with the body parsed when it is JSON, else its bytes.
    call: async (method, path, tenantId, body, headers = {}) => {
      const response = await fetch(`${supportOrigin}${path}`, {
        method,
        headers: { Authorization: `Bearer ${accessToken}`, 'x-tenant-id': tenantId, 'Content-Type': 'application/json', ...headers },
        body: body === undefined ? undefined : typeof body === 'string' ? body : JSON.stringify(body),
      });
      const contentType = response.headers.get('content-type') ?? '';
      const bytes = Buffer.from(await response.arrayBuffer());
      return { status: response.status, contentType, body: contentType.startsWith('application/json') ? JSON.parse(bytes.toString('utf8')) : bytes };
    },
  };
}

export const control = async (origin, method, path, body) => {
  const response = await fetch(`${origin}/__standin/assistant/${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: response.status, body: await response.json() };
};

// The stand-in logs a socket's close when its own end has closed, which can
// come after the client's end did: wait for that entry rather than race it.
export async function closedSocketEntry(origin, index, timeoutMs = 2000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const entry = (await control(origin, 'GET', 'log')).body.sockets[index];
    if (entry?.closedAt || Date.now() > deadline) return entry;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// An agent socket as the library opens it (subprotocol, source and version),
// with every message it receives in order and a way to wait for the next one.
export function openAgentSocket(signedUrl) {
  const ws = new WebSocket(`${signedUrl}&source=js_sdk&version=1.25.0`, ['convai']);
  const received = [];
  const waiting = [];
  ws.on('message', (data) => {
    const message = JSON.parse(data.toString('utf8'));
    const next = waiting.shift();
    if (next) next(message);
    else received.push(message);
  });
  const closed = new Promise((resolve) => ws.on('close', (code, reason) => resolve({ code, reason: reason.toString('utf8') })));
  const opened = new Promise((resolve, reject) => {
    ws.once('open', resolve);
    ws.once('error', reject);
  });
  return {
    ws,
    opened,
    closed,
    send: (message) => ws.send(JSON.stringify(message)),
    next: () => (received.length ? Promise.resolve(received.shift()) : new Promise((resolve) => waiting.push(resolve))),
    // The messages received within a short while, for turns that must send nothing.
    pendingAfter: (ms) => new Promise((resolve) => setTimeout(() => resolve(received.splice(0)), ms)),
  };
}
