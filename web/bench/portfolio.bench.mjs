// Benchmark: the portfolio view over 10,000 receivables (9,000 of the server, 1,000 imported) of
// 2,500 customers, with 3,000 payments and 1,500 imported allocations: the merge of the imported
// data, the dating of every receivable against today, and one keystroke of the receivables search
// (the first after a load folds every row's texts; the next ones reuse them). Targets: merge and
// dating under 30 ms together, a keystroke under 10 ms. Run with `npm run bench:portfolio`
// (node --expose-gc, so that each step is timed after a collection).
import { pathToFileURL } from 'node:url';
import { withBundledSources } from './bundledSources.mjs';

const serverCount = 9_000;
const legacyCount = 1_000;
const customerCount = 2_500;
const paymentCount = 3_000;
const runs = 15;
const today = '2025-06-15';

function portfolioData() {
  let seed = 2_104;
  const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
  const pick = (words) => words[Math.floor(next() * words.length)];
  const given = ['Lucía', 'Andrés', 'María José', 'Óscar', 'Camila', 'Julián', 'Sofía', 'Hernán', 'Ángela', 'Iván'];
  const family = ['Restrepo', 'Mejía', 'Gómez', 'Téllez', 'Rojas', 'Cárdenas', 'Muñoz', 'Peña', 'Ospina', 'Álvarez'];
  const customers = Array.from({ length: customerCount }, (_, at) => ({
    id: `customer-${at}`,
    name: `${pick(given)} ${pick(family)} ${pick(family)}`,
    document: String(1_000_000_000 + at * 37),
  }));
  const day = (offset) => new Date(Date.parse(`${today}T12:00:00Z`) + offset * 86_400_000).toISOString().slice(0, 10);
  const receivable = (id, number, legacy) => {
    const customer = pick(customers);
    const total = 10_000 + Math.floor(next() * 500_000);
    const paid = next() < 0.2 ? total : Math.floor(next() * total * 0.5);
    return {
      id,
      saleId: legacy ? '' : `sale-${id}`,
      saleNumber: number,
      customerId: customer.id,
      customerName: customer.name,
      customerDocumentNumber: customer.document,
      issuedAt: `${day(-Math.floor(next() * 400))}T15:00:00Z`,
      dueAt: next() < 0.05 ? '' : day(Math.floor(next() * 120) - 60),
      installmentCount: 1 + Math.floor(next() * 3),
      principalCop: total,
      interestCop: 0,
      totalDueCop: total,
      paidCop: paid,
      balanceCop: total - paid,
      status: 'current',
    };
  };
  const server = Array.from({ length: serverCount }, (_, at) => receivable(`r-${at}`, `R-${String(at).padStart(6, '0')}`, false));
  const legacy = Array.from({ length: legacyCount }, (_, at) => receivable(`l-${at}`, `FV-${1_000 + at}`, true));
  const payments = Array.from({ length: paymentCount }, (_, at) => {
    const target = pick(server);
    return {
      id: `p-${at}`,
      receiptNumber: `RC-${String(at + 1).padStart(6, '0')}`,
      receivedAt: `${day(-Math.floor(next() * 300))}T16:00:00Z`,
      customerId: target.customerId,
      customerName: target.customerName,
      customerDocumentNumber: target.customerDocumentNumber,
      branchName: 'Sede Centro',
      paymentMethodId: 'pm-efectivo',
      paymentMethodName: 'Efectivo',
      amountCop: 20_000,
      allocations: [{ receivableId: target.id, saleId: target.saleId, saleNumber: target.saleNumber, amountCop: 20_000, timing: 'on_time' }],
    };
  });
  const allocations = Array.from({ length: legacyCount * 1.5 }, () => ({ payment_id: pick(payments).id, receivable_id: pick(legacy).id, amount_cop: 5_000 }));
  const portfolio = {
    receivables: server,
    payments,
    customerPaymentBehaviors: customers.map((customer) => ({ customerId: customer.id, paymentCount: 1, totalPaidCop: 20_000, earlyCount: 0, onTimeCount: 1, lateCount: 0, averageDaysFromDueDate: 0, status: 'on_time' })),
    summary: { totalBalanceCop: 0, customerCount: 0, dueSoonCop: 0, overdueCop: 0, overdueCustomerCount: 0, totalCollectedCop: 60_000_000, paymentCount, onTimePaymentPercent: 90 },
    creditSettings: { enabled: true, paymentMethodId: 'pm-credito' },
  };
  return { portfolio, legacy, allocations };
}

function figures(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return { median: sorted[Math.floor(sorted.length / 2)], best: sorted[0], first: times[0] };
}

// Collect before each measure when node allows it, so that one step does not pay for another's garbage.
function timed(work) {
  globalThis.gc?.();
  const started = performance.now();
  const value = work();
  return [performance.now() - started, value];
}

await withBundledSources({ logic: 'src/cash/customers/logic/index.ts' }, async (bundles) => {
  const { mergeLegacyPortfolio, refreshReceivableStatuses, visibleReceivables } = await import(pathToFileURL(bundles.logic).href);
  const data = portfolioData();
  const merge = [];
  const dating = [];
  const firstKeystroke = [];
  const nextKeystroke = [];
  let shown = 0;
  let rows = 0;
  for (let run = 0; run < runs; run += 1) {
    // Each run is a fresh load: new records, so the first keystroke folds them all again.
    const portfolio = structuredClone(data.portfolio);
    const legacy = structuredClone(data.legacy);
    const [mergeMs, merged] = timed(() => mergeLegacyPortfolio(portfolio, legacy, data.allocations));
    const [datingMs, dated] = timed(() => refreshReceivableStatuses(merged, today));
    const [firstMs] = timed(() => visibleReceivables(dated.receivables, 'all', 'l'));
    const [nextMs, found] = timed(() => visibleReceivables(dated.receivables, 'all', 'lucia'));
    merge.push(mergeMs);
    dating.push(datingMs);
    firstKeystroke.push(firstMs);
    nextKeystroke.push(nextMs);
    shown = found.length;
    rows = dated.receivables.length;
  }
  const ms = (time) => `${time.toFixed(2)} ms`;
  const line = (label, times, target) => {
    const f = figures(times);
    return `${label.padEnd(36)} ${ms(f.median).padStart(10)} (best ${ms(f.best)}, first ${ms(f.first)})${target ? `  target < ${target} ms` : ''}`;
  };
  console.log(`Portfolio: ${rows.toLocaleString('en-US')} receivables (${legacyCount.toLocaleString('en-US')} imported), ${paymentCount.toLocaleString('en-US')} payments; ${runs} runs, median`);
  console.log(line('Merge (mergeLegacyPortfolio)', merge));
  console.log(line('Dating (refreshReceivableStatuses)', dating));
  console.log(line('Merge and dating together', merge.map((time, run) => time + dating[run]), 30));
  console.log(line('First keystroke after a load', firstKeystroke, 10));
  console.log(line(`Next keystroke ("lucia": ${shown} rows)`, nextKeystroke, 10));
});
