// End-to-end test of the assistant "Tendral AI" inside the real desktop window.
//
// WebKitWebDriver launches the test flavour of the program that embeds the
// product web application (WebKit's mock microphone instead of a real one),
// with a fresh home and the stand-in of the remote services on the build's API
// and tenant-support origins. The demo owner signs in, types questions and
// sends a voice note. Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" node assistant_e2e.mjs --program P --artifacts DIR \
//     --api-origin O --support-origin S --standin SERVER
// A screenshot of the window with the assistant's answers is kept in DIR.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { demoOwner, signIn } from './webapp_sign_in.mjs';
import { checkReport, freshHome, keepScreenshot, openSession, readOptions, startStandIn, waitFor, withDriver } from './webdriver_harness.mjs';

const options = readOptions(process.argv.slice(2));
const program = path.resolve(options.program);
const apiOrigin = options['api-origin'];
const supportOrigin = options['support-origin'];
const artifacts = path.resolve(options.artifacts);
fs.mkdirSync(artifacts, { recursive: true });

const { check, fail, finish } = checkReport();

async function standInCall(origin, route, { method = 'GET', body, headers = {} } = {}) {
  const answer = await fetch(origin + route, {
    method,
    headers: { 'content-type': 'application/json', ...headers },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(10000),
  });
  assert.ok(answer.ok, `${method} ${route} answered ${answer.status}`);
  return answer.json();
}

const assistantLog = () => standInCall(apiOrigin, '/__standin/assistant/log');

// What the tenant-support service itself answers the owner to a question: the verified answer the window must show.
async function serviceAnswer(tenantId, question) {
  const { accessToken } = await standInCall(apiOrigin, '/v1/auth/username-login', {
    method: 'POST',
    body: { username: demoOwner.username, password: demoOwner.password },
  });
  return standInCall(supportOrigin, '/v1/assistant/questions', {
    method: 'POST',
    headers: { authorization: `Bearer ${accessToken}`, 'x-tenant-id': tenantId },
    body: { question },
  });
}

const panel = '[role="dialog"][aria-label="Asistente Tendral AI"]';
const field = `${panel} textarea[placeholder="Pregúntame sobre tu negocio…"]`;
const microphone = (label) => `${panel} button[aria-label="${label}"]`;

// The assistant's messages as the operator reads them, and whether it is still answering
// (the microphone is disabled while a question is on its way).
const transcript = `const panel = document.querySelector('${panel}');
  const answers = panel ? [...panel.querySelectorAll('[data-message-role="assistant"]')].map((m) => m.querySelector('p').textContent) : [];
  const mic = panel && panel.querySelector('button[aria-label="Grabar nota de voz"]');
  return { open: Boolean(panel && panel.getBoundingClientRect().width > 0), answers, settled: Boolean(mic && !mic.disabled) };`;

// Waits for the answer that follows the `before` answers already shown.
async function nextAnswer(page, before) {
  const shown = await waitFor(async () => {
    const now = await page.run(transcript);
    return now.settled && now.answers.length > before && now;
  }, 'the assistant\'s answer', 60000);
  return shown.answers.at(-1);
}

async function ask(page, question) {
  const before = (await page.run(transcript)).answers.length;
  await (await page.find(field)).type(question);
  await (await page.find(`${panel} button[aria-label="Enviar pregunta"]`)).click();
  return nextAnswer(page, before);
}

async function assistantInTheWindow(base) {
  const page = await openSession(base, program, 'return document.readyState === "complete";');
  try {
    await check('the demo owner signs in and the assistant opens with the long welcome', async () => {
      const workspace = await signIn(page, demoOwner);
      assert.equal(workspace.tenant, demoOwner.tenantName);
      const first = await waitFor(async () => {
        const now = await page.run(transcript);
        return now.open && now.answers.length > 0 && now;
      }, 'the assistant\'s panel');
      assert.equal(first.answers.length, 1);
      assert.match(first.answers[0], new RegExp(`^¡Bienvenido a Tendral POS, ${demoOwner.tenantName}! Soy Tendral AI\\.`));
    });

    await check('a typed question is answered with the service\'s verified answer, without the agent', async () => {
      const question = '¿Cuánta cartera vencida tengo?';
      const shown = await ask(page, question);
      const log = await assistantLog();
      const asked = log.questions.at(-1);
      assert.equal(asked?.question, question, 'the window did not ask the tenant-support service');
      const expected = await serviceAnswer(asked.tenantId, question);
      assert.equal(expected.response_strategy, 'direct');
      assert.equal(shown, expected.answer);
      assert.deepEqual(log.addresses, [], 'a direct answer opened a conversation');
    });

    // A question without figures of the tenant's is left to the agent's words (a verified answer with facts
    // would be shown in place of them).
    await check('a question for the agent is phrased by it over the voice service\'s socket', async () => {
      const shown = await ask(page, '¿Qué consejo me das para mi negocio?');
      assert.match(shown, /^Según Tendral POS: /);
      const log = await assistantLog();
      assert.equal(log.addresses.length, 1);
      assert.deepEqual(log.sockets.map((socket) => [socket.authorised, socket.protocol, socket.closedAt]), [[true, 'convai', null]]);
      assert.equal(log.toolCalls.length, 1);
    });

    await check('a voice note from the microphone reaches the service as audio/mp4 and is answered aloud', async () => {
      await standInCall(apiOrigin, '/__standin/assistant/transcripts', { method: 'POST', body: { texts: ['¿Cómo está mi inventario?'] } });
      const before = (await page.run(transcript)).answers.length;
      await (await page.find(microphone('Grabar nota de voz'))).click();
      await waitFor(() => page.run(`return Boolean(document.querySelector('${microphone('Detener grabación')}'));`), 'the recording to start');
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await (await page.find(microphone('Detener grabación'))).click();
      await nextAnswer(page, before);
      const log = await assistantLog();
      assert.equal(log.transcriptions.length, 1);
      const [note] = log.transcriptions;
      assert.match(note.mimeType, /^audio\/mp4/);
      assert.equal(note.container, 'mp4');
      assert.ok(note.size > 0);
      // The spoken reply is a playable sound: its length is known once its header has loaded.
      const duration = await waitFor(() => page.run(`const player = document.querySelector('${panel} audio[aria-label="Respuesta de voz de Tendral AI"]');
        return player && player.readyState >= 1 && player.duration;`), 'the spoken reply to load');
      assert.ok(duration > 0);
      assert.ok(log.speech.length >= 1, 'no speech was asked of the service');
    });

    await check('a screenshot of the window with the assistant is kept', async () => {
      const png = keepScreenshot(artifacts, 'desktop-assistant.png', await page.screenshot());
      assert.equal(png.subarray(1, 4).toString(), 'PNG');
    });
  } finally {
    await page.close();
  }
}

const fresh = freshHome();
const standIn = await startStandIn(apiOrigin, options.standin && path.resolve(options.standin), supportOrigin);
try {
  if (!standIn) console.log(`skip - the API origin ${apiOrigin ?? '(not given)'} is not this machine: nobody to ask`);
  else await withDriver(fresh.env, fail, assistantInTheWindow);
} finally {
  standIn?.kill();
  await fresh.remove();
}
finish('assistant');
