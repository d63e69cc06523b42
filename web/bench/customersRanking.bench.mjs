// Benchmark: "Mis clientes" over 10,000 customers, 2,000 receivables and the 500 sales a page
// holds: the ranking (overdue customers, the ranking itself and the four figures), one keystroke
// of the search (the first after a load folds every row's texts; the next ones reuse them) and the
// favourite products of a customer over the 500 sales. Targets: the ranking under 50 ms, a
// keystroke under 10 ms. Run with `npm run bench:customers` (node --expose-gc, so that each step
// is timed after a collection).
import { pathToFileURL } from 'node:url';
import { withBundledSources } from './bundledSources.mjs';

const customerCount = 10_000;
const receivableCount = 2_000;
const saleCount = 500;
const runs = 15;
const now = Date.parse('2025-06-15T17:00:00Z');
const today = '2025-06-15';

function customersData() {
  let seed = 2_103;
  const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
  const pick = (words) => words[Math.floor(next() * words.length)];
  const given = ['Lucía', 'Andrés', 'María José', 'Óscar', 'Camila', 'Julián', 'Sofía', 'Hernán', 'Ángela', 'Iván'];
  const family = ['Restrepo', 'Mejía', 'Gómez', 'Téllez', 'Rojas', 'Cárdenas', 'Muñoz', 'Peña', 'Ospina', 'Álvarez'];
  const day = (offset) => new Date(now - offset * 86_400_000).toISOString();
  const customers = Array.from({ length: customerCount }, (_, at) => {
    const purchaseCount = next() < 0.1 ? 0 : 1 + Math.floor(next() * 40);
    return {
      id: `customer-${at}`,
      name: at === 0 ? 'Consumidor final' : `${pick(given)} ${pick(family)} ${pick(family)}`,
      documentNumber: String(1_000_000_000 + at * 37),
      phone: `300${String(at).padStart(7, '0')}`,
      email: '',
      address: 'Cra 43 # 10-20',
      city: 'Medellín',
      country: 'Colombia',
      outstandingBalanceCop: next() < 0.2 ? Math.floor(next() * 300_000) : 0,
      purchaseCount,
      // Many equal totals, so the name comparison of the order is exercised too.
      totalPurchasesCop: purchaseCount * 10_000 * (1 + Math.floor(next() * 20)),
      lastPurchaseAt: purchaseCount > 0 ? day(Math.floor(next() * 200)) : undefined,
    };
  });
  const statuses = ['early', 'on_time', 'late', 'no_history'];
  const behaviors = customers
    .filter(() => next() < 0.3)
    .map((customer) => ({ customerId: customer.id, paymentCount: 3, totalPaidCop: 60_000, earlyCount: 1, onTimeCount: 1, lateCount: 1, averageDaysFromDueDate: 2, status: pick(statuses) }));
  const receivables = Array.from({ length: receivableCount }, (_, at) => ({
    id: `r-${at}`,
    customerId: pick(customers).id,
    balanceCop: next() < 0.3 ? 0 : 50_000,
    dueAt: day(Math.floor(next() * 120) - 60).slice(0, 10),
  }));
  const products = Array.from({ length: 300 }, (_, at) => ({ productId: `product-${at}`, productName: `Producto ${at}` }));
  const sales = Array.from({ length: saleCount }, (_, at) => ({
    id: `sale-${at}`,
    status: next() < 0.05 ? 'cancelled' : 'completed',
    lines: Array.from({ length: 1 + Math.floor(next() * 8) }, () => ({ ...pick(products), quantity: 1 + Math.floor(next() * 5), lineTotalCop: 1_000 + Math.floor(next() * 90_000) })),
  }));
  return { customers, behaviors, receivables, sales };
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

await withBundledSources({ logic: 'src/cash/customers/ranking/logic/index.ts' }, async (bundles) => {
  const { rankCustomers, overdueCustomerIds, headlineFigures, searchRankedCustomers, favouriteProducts } = await import(pathToFileURL(bundles.logic).href);
  const data = customersData();
  const behaviors = new Map(data.behaviors.map((behavior) => [behavior.customerId, behavior]));
  const ranking = [];
  const firstKeystroke = [];
  const nextKeystroke = [];
  const favourites = [];
  let shown = 0;
  for (let run = 0; run < runs; run += 1) {
    // Each run is a fresh load: new records, so the first keystroke folds them all again.
    const customers = structuredClone(data.customers);
    const [rankMs, ranked] = timed(() => {
      const rows = rankCustomers(customers, behaviors, overdueCustomerIds(data.receivables, today), now);
      headlineFigures(customers, rows, now);
      return rows;
    });
    const [firstMs] = timed(() => searchRankedCustomers(ranked, 'l'));
    const [nextMs, found] = timed(() => searchRankedCustomers(ranked, 'lucia'));
    const [favouriteMs] = timed(() => favouriteProducts(data.sales));
    ranking.push(rankMs);
    firstKeystroke.push(firstMs);
    nextKeystroke.push(nextMs);
    favourites.push(favouriteMs);
    shown = found.length;
  }
  const ms = (time) => `${time.toFixed(2)} ms`;
  const line = (label, times, target) => {
    const f = figures(times);
    return `${label.padEnd(40)} ${ms(f.median).padStart(10)} (best ${ms(f.best)}, first ${ms(f.first)})${target ? `  target < ${target} ms` : ''}`;
  };
  console.log(`Customers: ${customerCount.toLocaleString('en-US')} customers, ${receivableCount.toLocaleString('en-US')} receivables, ${saleCount} sales; ${runs} runs, median`);
  console.log(line('Ranking with overdue set and figures', ranking, 50));
  console.log(line('First keystroke after a load', firstKeystroke, 10));
  console.log(line(`Next keystroke ("lucia": ${shown} rows)`, nextKeystroke, 10));
  console.log(line(`Favourite products over ${saleCount} sales`, favourites));
});
