// Benchmark: the advances of a tenant with 20,000 ledger movements (received, applied, some of
// them reversed, and refunded) of 2,000 customers in 3 branches over 120 days. The shift's card
// reads the whole ledger on every load and explains it oldest first before it sums one shift or
// one day, so both steps are timed: the allocation alone, and the card's summary for a session
// and for a date range (each including its allocation). Target: under 50 ms each. Run with
// `npm run bench:advances` (node --expose-gc, so that each step is timed after a collection).
import { withBundledSources } from './bundledSources.mjs';
import { pathToFileURL } from 'node:url';

const movementCount = 20_000;
const customerCount = 2_000;
const branches = ['branch-centro', 'branch-norte', 'branch-sur'];
const days = 120;
const runs = 15;
const start = Date.parse('2026-08-01T13:00:00Z');

function ledger() {
  let seed = 6_106;
  const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
  const balances = new Array(customerCount).fill(0);
  const movements = [];
  for (let at = 0; at < movementCount; at += 1) {
    const customer = Math.floor(next() * customerCount);
    const instant = start + Math.floor((at / movementCount) * days * 86_400_000);
    const createdAt = new Date(instant).toISOString();
    const effectiveOn = new Date(instant - 5 * 3_600_000 - (next() < 0.1 ? 86_400_000 : 0)).toISOString().slice(0, 10);
    const branchId = branches[Math.floor(next() * branches.length)];
    const sessionId = `shift-${branchId}-${Math.floor(at / 60)}`;
    const roll = next();
    const base = {
      id: `m-${String(at).padStart(6, '0')}`,
      createdAt,
      effectiveOn,
      reference: '',
      customerId: `customer-${customer}`,
      customerName: `Cliente ${customer}`,
      customerDocument: String(1_000_000 + customer),
    };
    if (balances[customer] === 0 || roll < 0.5) {
      const amountCop = 10_000 + Math.floor(next() * 90) * 1_000;
      balances[customer] += amountCop;
      const cash = next() < 0.6;
      movements.push({ ...base, kind: 'received', amountCop, number: `AN-${at + 1}`, paymentMethodName: cash ? 'Efectivo' : 'Transferencia', branchId, ...(cash ? { cashSessionId: sessionId } : {}) });
    } else if (roll < 0.9) {
      const amountCop = Math.max(1, Math.floor(balances[customer] * next()));
      const reversed = next() < 0.05;
      if (!reversed) balances[customer] -= amountCop;
      movements.push({
        ...base,
        kind: 'applied',
        amountCop,
        saleId: `sale-${at}`,
        saleNumber: `REM-${at}`,
        saleBranchId: branchId,
        saleCashSessionId: sessionId,
        ...(reversed ? { reversedAt: new Date(instant + 3_600_000).toISOString() } : {}),
      });
    } else {
      const amountCop = Math.max(1, Math.floor(balances[customer] * next()));
      balances[customer] -= amountCop;
      movements.push({ ...base, kind: 'refunded', amountCop, number: `AN-${at + 1}`, paymentMethodName: 'Efectivo', branchId, cashSessionId: sessionId });
    }
  }
  return movements;
}

function figures(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return { median: sorted[Math.floor(sorted.length / 2)], best: sorted[0], first: times[0] };
}

function timed(work) {
  globalThis.gc?.();
  const started = performance.now();
  const value = work();
  return [performance.now() - started, value];
}

await withBundledSources(
  { allocate: 'src/cash/advances/allocateAdvanceReceipts.ts', summarize: 'src/cash/advances/summarizeAdvanceCash.ts' },
  async (bundles) => {
    const { allocateAdvanceReceipts } = await import(pathToFileURL(bundles.allocate).href);
    const { summarizeAdvanceCash } = await import(pathToFileURL(bundles.summarize).href);
    const movements = ledger();
    const sessionId = `shift-branch-centro-${Math.floor(movementCount / 60 / 2)}`;
    const day = '2026-10-15';
    const allocation = [];
    const session = [];
    const range = [];
    let receipts = 0;
    let sessionReceived = 0;
    let rangeReceived = 0;
    for (let run = 0; run < runs; run += 1) {
      // Each run reads a fresh ledger, as each load of the card does.
      const [forAllocation, fresh] = [structuredClone(movements), structuredClone(movements)];
      const [allocateMs, allocations] = timed(() => allocateAdvanceReceipts(forAllocation));
      const [sessionMs, bySession] = timed(() => summarizeAdvanceCash(fresh, { branchId: 'branch-centro', sessionId }));
      const [rangeMs, byRange] = timed(() => summarizeAdvanceCash(fresh, { branchId: 'branch-centro', from: day, to: day }));
      allocation.push(allocateMs);
      session.push(sessionMs);
      range.push(rangeMs);
      receipts = allocations.length;
      sessionReceived = bySession.receivedCop;
      rangeReceived = byRange.receivedCop;
    }
    const ms = (time) => `${time.toFixed(2)} ms`;
    const line = (label, times, target) => {
      const f = figures(times);
      return `${label.padEnd(44)} ${ms(f.median).padStart(10)} (best ${ms(f.best)}, first ${ms(f.first)})${target ? `  target < ${target} ms` : ''}`;
    };
    console.log(`Advances: ${movementCount.toLocaleString('en-US')} ledger movements, ${receipts.toLocaleString('en-US')} receipts of ${customerCount.toLocaleString('en-US')} customers; ${runs} runs, median`);
    console.log(line('Allocation (allocateAdvanceReceipts)', allocation, 50));
    console.log(line(`Shift card by session (received ${sessionReceived})`, session, 50));
    console.log(line(`Card by date ${day} (received ${rangeReceived})`, range, 50));
  },
);
