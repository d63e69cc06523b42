import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { bogotaDate } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, otherTenant, standInResetForEachTest, tenantSupportOriginOf } from '../test-support/standIn.mjs';
import { control, tenantSupportUser } from '../test-support/tenantSupportCalls.mjs';

// The tenant-support listener: its health check, who may call it, the
// verified answers from the tenant's data, feedback, and the voice calls.

const standIn = standInResetForEachTest();
const owner = () => tenantSupportUser(standIn.origin, 'direccion');
const operator = () => tenantSupportUser(standIn.origin, 'caja');
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const ask = async (user, body) => user.call('POST', '/v1/assistant/questions', demoTenant.id, body);
const validFeedback = {
  app_version: '1.0.0',
  correlation_id: null,
  description: 'El total no coincide.',
  kind: 'bug',
  module: 'Cartera',
  occurred_at: '2026-12-16T17:00:00.000Z',
  page: 'cartera',
  scope: 'tenant_specific',
};
const webmBytes = Buffer.concat([Buffer.from([0x1a, 0x45, 0xdf, 0xa3]), Buffer.alloc(60, 7)]);
const note = (bytes, mimeType = 'audio/webm;codecs=opus') => ({ audio_base64: bytes.toString('base64'), mime_type: mimeType });

describe('tenant-support listener', () => {
  it('answers its health check without any header, with the same CORS origins, and logs its calls', async () => {
    const supportOrigin = tenantSupportOriginOf(standIn.origin);
    const health = await fetch(`${supportOrigin}/health/live`, { headers: { Origin: 'http://127.0.0.1:4173' } });
    assert.equal(health.status, 200);
    assert.deepEqual(await health.json(), { status: 'ok' });
    assert.equal(health.headers.get('access-control-allow-origin'), 'http://127.0.0.1:4173');
    const preflight = (origin) =>
      fetch(`${supportOrigin}/v1/assistant/questions`, {
        method: 'OPTIONS',
        headers: { Origin: origin, 'Access-Control-Request-Method': 'POST', 'Access-Control-Request-Headers': 'authorization, x-tenant-id, content-type' },
      });
    assert.equal((await preflight('tendral://localhost')).status, 204);
    assert.equal((await preflight('http://evil.example')).status, 403);
    await fetch(`${supportOrigin}/v1/assistant/questions`, { method: 'POST' });
    const { requests } = await (await fetch(`${standIn.origin}/__standin/requests`)).json();
    assert.deepEqual(
      requests.filter((entry) => entry.service === 'tenant-support').map(({ method, path }) => `${method} ${path}`),
      ['GET /health/live', 'POST /v1/assistant/questions'],
    );
    // The API server's routes are not served here, nor this service's on the API port.
    assert.equal((await fetch(`${supportOrigin}/v1/commercial/bootstrap`)).status, 404);
    assert.equal((await fetch(`${standIn.origin}/v1/assistant/questions`, { method: 'POST' })).status, 401);
  });

  it('applies injections to its calls as the main listener does', async () => {
    const user = await owner();
    const inject = (injection) =>
      fetch(`${standIn.origin}/__standin/inject`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(injection) });
    await inject({ path: '/v1/assistant/questions', status: 502, body: { error: { message: 'despertando' } } });
    const statuses = [];
    for (let call = 0; call < 2; call += 1) statuses.push((await ask(user, { question: '¿Cuánta cartera vencida tengo?' })).status);
    assert.deepEqual(statuses, [502, 200]);
    // The injected answer was not applied: only the second question reached the rules.
    assert.equal((await control(standIn.origin, 'GET', 'log')).body.questions.length, 1);
  });

  it('refuses every assistant call without a valid token (401) or for a tenant the user is not in (403)', async () => {
    const user = await owner();
    const stranger = await tenantSupportUser(standIn.origin, 'otra');
    const calls = [
      ['POST', '/v1/assistant/questions', { question: '¿Cómo van mis ventas?' }],
      ['POST', '/v1/assistant/feedback', validFeedback],
      ['POST', '/v1/assistant/elevenlabs/session', undefined],
      ['POST', '/v1/assistant/elevenlabs/transcribe', note(webmBytes)],
      ['POST', '/v1/assistant/elevenlabs/speech', { text: 'Hola' }],
    ];
    for (const [method, path, body] of calls) {
      const unsigned = await user.call(method, path, demoTenant.id, body, { Authorization: 'Bearer not-a-token' });
      assert.equal(unsigned.status, 401, path);
      assert.equal(typeof unsigned.body.error.message, 'string');
      const outsider = await stranger.call(method, path, demoTenant.id, body);
      assert.equal(outsider.status, 403, path);
      assert.equal(outsider.body.error.message, 'No tienes acceso a este negocio.');
      assert.equal((await user.call(method, path, 'tenant-unknown', body)).status, 403, path);
    }
    const log = (await control(standIn.origin, 'GET', 'log')).body;
    assert.deepEqual([log.questions, log.addresses, log.transcriptions, log.speech], [[], [], [], []]);
  });
});

describe('assistant questions', () => {
  it('refuses a question or context of the wrong form with 400', async () => {
    const user = await owner();
    const refused = [
      {},
      { question: '   ' },
      { question: 42 },
      { question: 'x'.repeat(2001) },
      { question: 'Hola', context: [] },
      { question: 'Hola', context: null },
      { question: 'Hola', context: { page_id: 7 } },
      { question: 'Hola', context: { previous_user_question: ['a'] } },
      { question: 'Hola', context: { cash_draft: { counted_cop: '100' } } },
      { question: 'Hola', module: { name: 'cartera' } },
    ];
    for (const body of refused) {
      const answer = await ask(user, body);
      assert.equal(answer.status, 400, JSON.stringify(body).slice(0, 80));
      assert.equal(typeof answer.body.error.message, 'string');
    }
    assert.equal((await ask(user, { question: `  ${'x'.repeat(2000)}  ` })).status, 200);
    assert.equal((await user.call('POST', '/v1/assistant/questions', demoTenant.id, '{"question":')).status, 400);
  });

  it("answers today's sales, overdue portfolio and stock from the tenant's data", async () => {
    const user = await owner();
    const tenant = await held();
    const today = bogotaDate(new Date());
    const sold = [...tenant.salesHistory.sales, ...tenant.earlierSales, ...tenant.orderSales, ...tenant.sales].filter(
      (sale) => sale.status !== 'cancelled' && bogotaDate(new Date(sale.soldAt)) === today,
    );
    const pesos = (value) => `$ ${new Intl.NumberFormat('es-CO').format(value)}`;
    const overdue = tenant.receivables.filter((entry) => entry.balanceCop > 0 && entry.dueAt < today);
    const out = tenant.products.filter((product) => product.stock <= 0);

    const sales = (await ask(user, { question: '¿Cómo van mis ventas?', module: 'reportes', context: { page_id: 'reporte-ventas', page_label: 'Reporte de ventas' } })).body;
    assert.equal(sales.mode, 'tenant_business');
    assert.equal(sales.response_strategy, 'advisor_synthesis');
    assert.deepEqual(sales.facts.slice(0, 2), [
      { label: 'Ventas de hoy', value: String(sold.length) },
      { label: 'Total vendido hoy', value: pesos(sold.reduce((total, sale) => total + sale.totalCop, 0)) },
    ]);
    assert.ok(sold.length > 0, 'the seed sells today');

    const portfolio = (await ask(user, { question: '¿Cuánta cartera vencida tengo?' })).body;
    assert.deepEqual([portfolio.mode, portfolio.response_strategy, portfolio.outcome], ['tenant_business', 'direct', 'answered']);
    assert.equal(portfolio.facts[0].value, pesos(overdue.reduce((total, entry) => total + entry.balanceCop, 0)));
    assert.match(portfolio.answer, /R-000101/);

    const stock = (await ask(user, { question: '¿Cómo está mi inventario?' })).body;
    assert.deepEqual([stock.mode, stock.response_strategy], ['tenant_business', 'advisor_synthesis']);
    assert.equal(stock.facts[0].value, String(out.length));
    for (const product of out) assert.ok(stock.answer.includes(product.name));

    const { questions } = (await control(standIn.origin, 'GET', 'log')).body;
    assert.deepEqual(questions[0].context, { page_id: 'reporte-ventas', page_label: 'Reporte de ventas' });
    assert.equal(questions[0].module, 'reportes');
  });

  it('answers how-to and other questions as product knowledge, and every answer carries the fields the client reads', async () => {
    const user = await owner();
    const cases = [
      ['¿Cómo abro la caja?', { mode: 'product_knowledge', response_strategy: 'direct', version_status: 'current' }],
      ['como creo un producto', { mode: 'product_knowledge', response_strategy: 'direct', version_status: 'current' }],
      ['Analiza mis clientes y dame hallazgos útiles para atenderlos mejor.', { mode: 'product_knowledge', response_strategy: 'advisor_synthesis', facts: [] }],
    ];
    for (const [question, expected] of cases) {
      const answer = (await ask(user, { question })).body;
      for (const [key, value] of Object.entries(expected)) assert.deepEqual(answer[key], value, `${question}: ${key}`);
      for (const key of ['answer', 'as_of', 'limitations', 'outcome', 'analysis_depth']) assert.equal(typeof answer[key], 'string', key);
      assert.ok(answer.answer.length > 0);
    }
  });

  it('gives an operator without the sales reports a restricted sales answer without figures', async () => {
    const answer = (await ask(await operator(), { question: '¿Cómo van mis ventas?' })).body;
    assert.equal(answer.mode, 'tenant_business');
    assert.equal(answer.outcome, 'restricted');
    assert.notEqual(answer.response_strategy, 'advisor_synthesis');
    assert.deepEqual(answer.facts, []);
    assert.doesNotMatch(answer.answer, /\$|\d/);
  });
});

describe('assistant feedback', () => {
  it('refuses feedback of the wrong form with 400 and stores nothing', async () => {
    const user = await owner();
    const changes = [
      { kind: 'meh' },
      { scope: 'everyone' },
      { description: 'x'.repeat(2001) },
      { description: 12 },
      { module: '  ' },
      { module: undefined },
      { page: '' },
      { occurred_at: 'ayer' },
      { occurred_at: '2026-12-16' },
      { occurred_at: undefined },
    ];
    for (const change of changes) {
      const answer = await user.call('POST', '/v1/assistant/feedback', demoTenant.id, { ...validFeedback, ...change });
      assert.equal(answer.status, 400, JSON.stringify(change).slice(0, 60));
    }
    const stored = await control(standIn.origin, 'GET', `feedback?tenantId=${demoTenant.id}`);
    assert.deepEqual(stored.body.feedback, []);
  });

  it('stores each feedback under its tenant, with an incident for a bug or an unhelpful answer only', async () => {
    const user = await owner();
    const answers = [];
    for (const kind of ['bug', 'not_helpful', 'helpful']) {
      const answer = await user.call('POST', '/v1/assistant/feedback', demoTenant.id, { ...validFeedback, kind, scope: kind === 'helpful' ? null : 'product_general' });
      assert.equal(answer.status, 200);
      answers.push(answer.body.feedback);
    }
    assert.match(answers[0].incident_id, /^[0-9a-f-]{36}$/);
    assert.match(answers[1].incident_id, /^[0-9a-f-]{36}$/);
    assert.notEqual(answers[0].incident_id, answers[1].incident_id);
    assert.equal(answers[2].incident_id, undefined);
    const stored = (await control(standIn.origin, 'GET', `feedback?tenantId=${demoTenant.id}`)).body.feedback;
    assert.deepEqual(
      stored.map(({ id, incident_id, kind, scope, module, page, userId }) => ({ id, incident_id, kind, scope, module, page, userId })),
      answers.map((answer, index) => ({
        id: answer.id,
        incident_id: answer.incident_id ?? null,
        kind: ['bug', 'not_helpful', 'helpful'][index],
        scope: index === 2 ? null : 'product_general',
        module: 'Cartera',
        page: 'cartera',
        userId: user.id,
      })),
    );
    assert.equal(stored[0].description, 'El total no coincide.');
    assert.deepEqual((await control(standIn.origin, 'GET', `feedback?tenantId=${otherTenant.id}`)).body.feedback, []);
  });
});

describe('assistant voice calls', () => {
  it('signs a single-use agent address on this listener for every conversation', async () => {
    const user = await owner();
    const first = await user.call('POST', '/v1/assistant/elevenlabs/session', demoTenant.id);
    const second = await user.call('POST', '/v1/assistant/elevenlabs/session', demoTenant.id);
    const port = new URL(tenantSupportOriginOf(standIn.origin)).port;
    const address = new RegExp(`^ws://127\\.0\\.0\\.1:${port}/v1/convai/conversation\\?token=[A-Za-z0-9_-]{32}$`);
    assert.match(first.body.signed_url, address);
    assert.match(second.body.signed_url, address);
    assert.notEqual(first.body.signed_url, second.body.signed_url);
    const { addresses } = (await control(standIn.origin, 'GET', 'log')).body;
    assert.deepEqual(addresses.map(({ userId, tenantId }) => ({ userId, tenantId })), [{ userId: user.id, tenantId: demoTenant.id }, { userId: user.id, tenantId: demoTenant.id }]);
  });

  it('refuses a voice note that is not strict Base64 audio of a known container, and a note over 10 MiB with 413', async () => {
    const user = await owner();
    const transcribe = (body) => user.call('POST', '/v1/assistant/elevenlabs/transcribe', demoTenant.id, body);
    const encoded = webmBytes.toString('base64');
    const refused = [
      [{ mime_type: 'audio/webm' }, 400],
      [{ audio_base64: `data:audio/webm;base64,${encoded}`, mime_type: 'audio/webm' }, 400],
      [{ audio_base64: encoded.slice(0, -1), mime_type: 'audio/webm' }, 400],
      [{ audio_base64: `${encoded.slice(0, 8)}\n${encoded.slice(8)}`, mime_type: 'audio/webm' }, 400],
      [{ audio_base64: `-${encoded.slice(1)}`, mime_type: 'audio/webm' }, 400],
      [{ audio_base64: 'QQ==', mime_type: 'audio/webm' }, 400],
      [{ audio_base64: 'QR==', mime_type: 'audio/webm' }, 400],
      [{ audio_base64: '', mime_type: 'audio/webm' }, 400],
      [note(webmBytes, 'video/webm'), 400],
      [{ audio_base64: webmBytes.toString('base64') }, 400],
      [note(Buffer.from('RIFF....WAVEfmt ')), 400],
      [note(Buffer.concat([webmBytes, Buffer.alloc(10 * 1024 * 1024 - webmBytes.length + 1)])), 413],
    ];
    for (const [body, status] of refused) {
      const answer = await transcribe(body);
      assert.equal(answer.status, status, JSON.stringify(body).slice(0, 80));
      assert.equal(typeof answer.body.error.message, 'string');
    }
    assert.deepEqual((await control(standIn.origin, 'GET', 'log')).body.transcriptions, []);
    assert.equal((await transcribe(note(Buffer.concat([webmBytes, Buffer.alloc(10 * 1024 * 1024 - webmBytes.length)])))).status, 200);
  });

  it('transcribes the scripted texts in order, then the default, logging each container', async () => {
    const user = await owner();
    assert.equal((await control(standIn.origin, 'POST', 'transcripts', { texts: ['¿Cómo está mi inventario?', 'Hola'] })).status, 200);
    const mp4 = Buffer.concat([Buffer.from([0, 0, 0, 0x1c]), Buffer.from('ftypM4A '), Buffer.alloc(20)]);
    const ogg = Buffer.concat([Buffer.from('OggS'), Buffer.alloc(30)]);
    const notes = [note(webmBytes), note(mp4, 'audio/mp4'), note(ogg, 'audio/ogg;codecs=opus')];
    const texts = [];
    for (const body of notes) texts.push((await user.call('POST', '/v1/assistant/elevenlabs/transcribe', demoTenant.id, body)).body.text);
    assert.deepEqual(texts, ['¿Cómo está mi inventario?', 'Hola', '¿Cómo van mis ventas?']);
    const { transcriptions } = (await control(standIn.origin, 'GET', 'log')).body;
    assert.deepEqual(
      transcriptions.map(({ size, mimeType, container }) => ({ size, mimeType, container })),
      [
        { size: webmBytes.length, mimeType: 'audio/webm;codecs=opus', container: 'webm' },
        { size: mp4.length, mimeType: 'audio/mp4', container: 'mp4' },
        { size: ogg.length, mimeType: 'audio/ogg;codecs=opus', container: 'ogg' },
      ],
    );
  });

  it('speaks a text as a WAV tone that grows with the text up to a cap, and refuses a blank text', async () => {
    const user = await owner();
    const speak = (text) => user.call('POST', '/v1/assistant/elevenlabs/speech', demoTenant.id, { text });
    for (const text of ['', '   ', undefined]) assert.equal((await speak(text)).status, 400);
    const [short, longer, long, longest] = await Promise.all(['Hola', 'Hola, '.repeat(10), 'x'.repeat(5000), 'x'.repeat(9000)].map(speak));
    for (const answer of [short, longer, long, longest]) {
      assert.equal(answer.status, 200);
      assert.equal(answer.contentType, 'audio/wav');
      assert.equal(answer.body.toString('latin1', 0, 4), 'RIFF');
      assert.equal(answer.body.toString('latin1', 8, 12), 'WAVE');
      assert.equal(answer.body.readUInt32LE(40), answer.body.length - 44);
    }
    assert.ok(short.body.length < longer.body.length);
    assert.ok(longer.body.length < long.body.length);
    assert.equal(long.body.length, longest.body.length);
  });
});
