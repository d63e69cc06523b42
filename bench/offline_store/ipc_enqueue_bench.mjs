// Enqueues through the driver's line protocol, as a page's bridge calls do:
// one `tendral-ipc` process, one one-line sale per command, each sent once
// the previous answer is back. Beside it, in the same run and folder, the
// disk's floor: one 1 KiB write plus fdatasync.
//
//   node bench/offline_store/ipc_enqueue_bench.mjs <path to tendral-ipc> [enqueues, default 3000]

import { spawn } from 'node:child_process';
import { closeSync, fdatasyncSync, mkdtempSync, openSync, rmSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const [driverPath, countText = '3000'] = process.argv.slice(2);
if (!driverPath) throw new Error('usage: ipc_enqueue_bench.mjs <path to tendral-ipc> [enqueues]');
const count = Number(countText);
const folder = mkdtempSync(join(process.cwd(), 'ipc-enqueue-bench-'));

function quantile(sorted, q) {
  return sorted[Math.floor(q * (sorted.length - 1))];
}

function floorSamples(samples) {
  const fd = openSync(join(folder, 'floor.bin'), 'w');
  const block = Buffer.alloc(1024, 'x');
  const times = [];
  for (let i = 0; i < samples; i += 1) {
    const start = process.hrtime.bigint();
    writeSync(fd, block, 0, block.length, i * block.length);
    fdatasyncSync(fd);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  closeSync(fd);
  return times.sort((a, b) => a - b);
}

const child = spawn(driverPath, [], { env: { ...process.env, XDG_DATA_HOME: folder }, stdio: ['pipe', 'pipe', 'inherit'] });
const answers = createInterface({ input: child.stdout });
const waiting = [];
answers.on('line', (line) => waiting.shift()(JSON.parse(line)));
function send(cmd, args) {
  return new Promise((resolve) => {
    waiting.push(resolve);
    child.stdin.write(`${JSON.stringify({ cmd, args })}\n`);
  });
}
function must(reply, what) {
  if (!('ok' in reply)) throw new Error(`${what}: ${reply.err}`);
  return reply.ok;
}

const expiresAt = new Date(Date.now() + 24 * 3600 * 1000).toISOString();
must(
  await send('desktop_offline_grant', {
    input: {
      tenantId: 'tienda-bench',
      userId: 'cajera-bench',
      loginIdentifier: 'cajera@tienda.co',
      offlineUnlockSecret: 'secreto-bench',
      permissionSnapshot: { sales: true },
      expiresAt,
    },
  }),
  'grant',
);

const floorBefore = floorSamples(1000);
const times = [];
const started = process.hrtime.bigint();
for (let n = 0; n < count; n += 1) {
  const line = {
    input: {
      kind: 'sale.create',
      aggregateKey: `sale:${n}`,
      baseVersion: 0,
      payload: { customerId: 'c-1', lines: [{ sku: 'A-1', qty: 1, unitPriceCop: 12500 }], totalCop: 12500 },
    },
  };
  const start = process.hrtime.bigint();
  must(await send('desktop_offline_enqueue', line), 'enqueue');
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
}
const seconds = Number(process.hrtime.bigint() - started) / 1e9;
const floorAfter = floorSamples(1000);
child.stdin.end();
await new Promise((resolve) => child.once('exit', resolve));
rmSync(folder, { recursive: true, force: true });

times.sort((a, b) => a - b);
const floor = [...floorBefore, ...floorAfter].sort((a, b) => a - b);
const floorP50 = quantile(floor, 0.5);
const p99 = quantile(times, 0.99);
const fixed = (value) => value.toFixed(3);
console.log(`enqueues through the line protocol: ${count} in ${seconds.toFixed(2)} s = ${Math.round(count / seconds)} per second`);
console.log(`per enqueue: p50 ${fixed(quantile(times, 0.5))} ms, p99 ${fixed(p99)} ms, max ${fixed(times.at(-1))} ms`);
console.log(`disk floor (1 KiB write + fdatasync): p50 ${fixed(floorP50)} ms, p99 ${fixed(quantile(floor, 0.99))} ms`);
console.log(`p99 = ${(p99 / floorP50).toFixed(2)} x the floor's p50 (goal <= 4)`);
