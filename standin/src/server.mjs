import { createServer } from 'node:http';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { attachAgentSocket } from './tenantSupport/agentSocket.mjs';
import { handleApi } from './api/apiEndpoints.mjs';
import { createAssistantState } from './tenantSupport/assistantState.mjs';
import { allowedOrigins, applyCors } from './http/cors.mjs';
import { HttpError, parseJsonBody, readBody, sendError, sendJson } from './http/httpIo.mjs';
import { handleHosted } from './hosted/hostedEndpoints.mjs';
import { handleTenantSupport } from './tenantSupport/tenantSupportEndpoints.mjs';
import { handleControl } from './controls/controlEndpoints.mjs';
import { controlPrefix, takeInjection, testControlsEnabled, withDian, withOperatorModules } from './controls/testControls.mjs';
import { createWorld, readFixture } from './shared/world.mjs';
import { separateWorldOrigins, worldsByOrigin } from './shared/worlds.mjs';

// One process on the loopback interface standing in for the remote API server
// and the hosted authentication service on one port, and for the tenant-support
// service with its conversation agent on a second one.

const here = dirname(fileURLToPath(import.meta.url));
const port = Number(process.env.STANDIN_PORT ?? 8787);
const tenantSupportPort = Number(process.env.STANDIN_TENANT_SUPPORT_PORT ?? 3100);
const fixturePath = resolve(process.env.STANDIN_FIXTURE ?? resolve(here, '../fixtures/demo-tenant.json'));
const fixture = readFixture(fixturePath);
const origins = allowedOrigins();
const controlsOn = testControlsEnabled();
const heldFor = worldsByOrigin(() => ({ world: createWorld(fixture), assistant: createAssistantState() }), separateWorldOrigins());

function reset(held, seed, operatorModules, dian) {
  held.world = createWorld(withDian(withOperatorModules(seed ?? fixture, operatorModules), dian));
  held.assistant = createAssistantState();
  return held.world;
}

function isStorage(url) {
  return url.pathname.startsWith('/storage/v1/object/');
}

function isControl(url) {
  return controlsOn && url.pathname.startsWith(controlPrefix);
}

// The ws:// origin of the tenant-support listener, where the agent's socket answers.
let agentOrigin = '';

function dispatch(held, req, res, url, body, raw, service) {
  const { world, assistant } = held;
  if (service === 'tenant-support') return handleTenantSupport(world, assistant, req, res, url, body, agentOrigin);
  if (isControl(url)) return handleControl(world, assistant, req, res, url, body, (seed, operatorModules, dian) => reset(held, seed, operatorModules, dian));
  if (handleHosted(world, req, res, url, body, raw)) return;
  return handleApi(world, req, res, url, body);
}

function sendFailure(res, url, error, service) {
  if (!(error instanceof HttpError)) {
    console.error(error);
    return sendError(res, 500, 'Error interno del servidor de pruebas.');
  }
  if (service === 'api' && url.pathname.startsWith('/auth/v1/')) {
    // The hosted service's own error form, as supabase-js reads it.
    return sendJson(res, error.status, { code: error.code, error_code: error.code, msg: error.message });
  }
  if (error.rest) return sendJson(res, error.status, error.rest);
  if (error.storage) return sendJson(res, error.status, error.storage);
  return sendError(res, error.status, error.message);
}

// Runs the handler against a throwaway answer: the call is applied, its answer never sent.
function applyWithoutAnswer(held, req, url, body, raw, service) {
  const sink = { writeHead() { return sink; }, setHeader() {}, end() {} };
  try {
    dispatch(held, req, sink, url, body, raw, service);
  } catch {
    // A dropped answer hides failures too.
  }
}

async function handle(req, res, service) {
  const url = new URL(req.url ?? '/', `http://${req.headers.host ?? '127.0.0.1'}`);
  if (!applyCors(req, res, origins)) return;
  const raw = await readBody(req);
  const api = service === 'api';
  // Uploads keep their bytes; every other body is JSON text.
  const text = api && isStorage(url) && req.method === 'POST' && !url.pathname.includes('/object/sign/') ? '' : raw.toString('utf8');
  const control = api && isControl(url);
  const held = heldFor(req);
  const injection = control ? undefined : takeInjection(held.world, req.method, url.pathname);
  if (!control) {
    held.world.requestLog.push({
      service,
      method: req.method,
      path: url.pathname,
      query: url.search,
      tenantId: req.headers['x-tenant-id'] ?? null,
      authorised: typeof req.headers.authorization === 'string',
      at: new Date().toISOString(),
    });
  }
  if (injection?.delayMs) await new Promise((done) => setTimeout(done, injection.delayMs));
  let body;
  try {
    body = parseJsonBody(text);
  } catch (error) {
    return sendFailure(res, url, error, service);
  }
  if (injection?.drop) {
    // The answer is cut after its first byte: a connection closed before any
    // byte would make the browser resend the request by itself.
    applyWithoutAnswer(held, req, url, body, raw, service);
    res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': '64' });
    return res.write('{', () => req.socket.destroy());
  }
  if (injection?.status !== undefined) {
    res.writeHead(injection.status, { 'Content-Type': 'application/json; charset=utf-8' });
    return res.end(injection.emptyBody || injection.body === undefined ? '' : JSON.stringify(injection.body));
  }
  if (injection?.emptyBody) {
    applyWithoutAnswer(held, req, url, body, raw, service);
    res.writeHead(200, { 'Content-Type': 'application/json; charset=utf-8' });
    return res.end();
  }
  try {
    dispatch(held, req, res, url, body, raw, service);
  } catch (error) {
    sendFailure(res, url, error, service);
  }
}

const listenerOf = (service) =>
  createServer((req, res) => {
    handle(req, res, service).catch((error) => {
      console.error(error);
      if (!res.headersSent) sendError(res, 500, 'Error interno del servidor de pruebas.');
    });
  });

const server = listenerOf('api');
const tenantSupport = listenerOf('tenant-support');
const endAgentSockets = attachAgentSocket(tenantSupport, (req) => heldFor(req).assistant);

// The tenant-support listener starts first, so whoever waits for the main
// port's line or health finds both listening.
tenantSupport.listen(tenantSupportPort, '127.0.0.1', () => {
  agentOrigin = `ws://127.0.0.1:${tenantSupport.address().port}`;
  console.log(`Tendral tenant-support stand-in answering on http://127.0.0.1:${tenantSupport.address().port}`);
  server.listen(port, '127.0.0.1', () => {
    const controls = controlsOn ? ', test controls on' : '';
    console.log(`Tendral stand-in listening on http://127.0.0.1:${server.address().port} (fixture ${fixturePath}${controls})`);
  });
});

for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    endAgentSockets();
    tenantSupport.close();
    server.close(() => process.exit(0));
  });
}
