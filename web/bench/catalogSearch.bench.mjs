// Benchmark: the movement form's product search and the inventory bootstrap's size at 1,000 and
// 5,000 products (UUID ids, two locations, two price lists). The search is timed per query over
// 200 queries of names, references and barcodes (median and p95; target p95 <= 5 ms at 5,000),
// with the texts normalised once per catalogue. The bootstrap's compact JSON is set beside the
// desktop read cache's limit per value. Run with `npm run bench:catalog`.
import { randomUUID } from 'node:crypto';
import { pathToFileURL } from 'node:url';
import { withBundledSources } from './bundledSources.mjs';

const sizes = [1_000, 5_000];
const queryCount = 200;
const runsPerQuery = 5;
const cacheValueLimit = 1_048_576;
const targetP95Ms = 5;
const locations = [
  { id: randomUUID(), name: 'Bodega principal', isDefault: true },
  { id: randomUUID(), name: 'Bodega auxiliar' },
];
const priceLists = [
  { id: randomUUID(), name: 'General', isDefault: true },
  { id: randomUUID(), name: 'Mayorista' },
];

function catalogue(count) {
  let seed = 2_025;
  const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
  const pick = (words) => words[Math.floor(next() * words.length)];
  const kinds = ['Café', 'Arroz', 'Panela', 'Aceite', 'Jabón', 'Yogur', 'Tornillo', 'Cable', 'Pintura', 'Gaseosa', 'Galletas', 'Atún'];
  const traits = ['molido', 'de girasol', 'de barra', 'de fresa', 'galvanizado', 'eléctrico', 'blanco', 'integral', 'en lata', 'light'];
  const sizesText = ['500 g', '1 kg', '1 L', '400 ml', 'x3', '2 m', '1 galón', '250 g'];
  return Array.from({ length: count }, (_, at) => {
    const kind = pick(kinds);
    const cost = 1_000 + Math.floor(next() * 20_000);
    return {
      id: randomUUID(),
      name: `${kind} ${pick(traits)} ${pick(sizesText)} ${at}`,
      reference: `${kind.slice(0, 3).toUpperCase()}-${String(at).padStart(5, '0')}`,
      barcode: `77${String(100_000_000 + at * 7).padStart(11, '0')}`,
      groupId: null,
      groupName: null,
      taxRate: 19,
      costPriceCop: cost,
      salePriceCop: Math.round(cost * 1.4),
      stock: 0,
      locationStock: next() < 0.7 ? { [locations[0].id]: Math.floor(next() * 40), [locations[1].id]: Math.floor(next() * 5) } : {},
      priceLists: [
        { priceListId: priceLists[0].id, priceCop: Math.round(cost * 1.4) },
        ...(next() < 0.3 ? [{ priceListId: priceLists[1].id, priceCop: Math.round(cost * 1.25) }] : []),
      ],
      lowStockThreshold: 10,
      lastSupplierName: null,
    };
  });
}

function queriesOf(products) {
  let seed = 7;
  const next = () => (seed = (seed * 48_271) % 2_147_483_647) / 2_147_483_647;
  return Array.from({ length: queryCount }, (_, at) => {
    const product = products[Math.floor(next() * products.length)];
    if (at % 3 === 0) return product.barcode;
    if (at % 3 === 1) return product.reference.toLowerCase();
    return product.name.split(' ').slice(0, 2).join(' ').toLowerCase();
  });
}

const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];

await withBundledSources({ search: 'src/inventory/movements/logic/movementSearch.ts' }, async (bundles) => {
  const { buildMovementSearchIndex, exactMovementMatch, searchMovementProducts } = await import(pathToFileURL(bundles.search).href);
  for (const size of sizes) {
    const products = catalogue(size);
    const bootstrapBytes = Buffer.byteLength(JSON.stringify({ products, groups: [], locations, priceLists, costsVisible: true }));
    const indexStarted = performance.now();
    const index = buildMovementSearchIndex(products);
    const indexMs = performance.now() - indexStarted;
    const stockOf = (product) => product.locationStock[locations[0].id] ?? 0;
    const times = queriesOf(products).map((query) => {
      const runs = [];
      for (let run = 0; run < runsPerQuery; run += 1) {
        const started = performance.now();
        searchMovementProducts(index, query, 'exit', stockOf);
        exactMovementMatch(index, query);
        runs.push(performance.now() - started);
      }
      return runs.sort((a, b) => a - b)[Math.floor(runsPerQuery / 2)];
    });
    times.sort((a, b) => a - b);
    const p95 = percentile(times, 0.95);
    console.log(
      `${size.toLocaleString('en-US')} products: search median ${percentile(times, 0.5).toFixed(3)} ms, p95 ${p95.toFixed(3)} ms` +
        ` (target <= ${targetP95Ms} ms${p95 <= targetP95Ms ? ', met' : ', MISSED'}); index built once in ${indexMs.toFixed(1)} ms;` +
        ` bootstrap ${bootstrapBytes.toLocaleString('en-US')} bytes (${((bootstrapBytes / cacheValueLimit) * 100).toFixed(0)}% of the cache's ${cacheValueLimit.toLocaleString('en-US')} per value)`,
    );
  }
});

// The catalogue page's filter with its counts at 5,000 products in three lists: each query
// filters and orders the list and counts the whole catalogue (the search keys are built once per
// catalogue, as the page does). Target <= 20 ms.
await withBundledSources({ catalogue: 'src/inventory/catalogue/logic/catalogueFilter.ts' }, async (bundles) => {
  const { belowCostIds, catalogueCounts, filterCatalogue, searchKeys } = await import(pathToFileURL(bundles.catalogue).href);
  const { buildCatalogFixture } = await import('./catalogFixture.mjs');
  const { products, priceLists: lists } = buildCatalogFixture({ productCount: 5_000 }).tenants[0].inventoryBootstrap;
  const keys = searchKeys(products);
  const expiring = new Set(products.slice(0, 40).map((product) => product.id));
  const filterTargetMs = 20;
  const states = ['all', 'low', 'empty', 'below-cost'];
  const times = ['', ...queriesOf(products)].map((query, at) => {
    const runs = [];
    for (let run = 0; run < runsPerQuery; run += 1) {
      const started = performance.now();
      const belowCost = belowCostIds(products, lists);
      filterCatalogue(products, { search: query, groupId: 'all', state: states[at % states.length] }, { expiring, belowCost, keys });
      catalogueCounts(products, expiring, belowCost);
      runs.push(performance.now() - started);
    }
    return runs.sort((a, b) => a - b)[Math.floor(runsPerQuery / 2)];
  });
  times.sort((a, b) => a - b);
  const p95 = percentile(times, 0.95);
  console.log(
    `${products.length.toLocaleString('en-US')} products, ${lists.length} lists: catalogue filter and counts median ${percentile(times, 0.5).toFixed(3)} ms,` +
      ` p95 ${p95.toFixed(3)} ms (target <= ${filterTargetMs} ms${p95 <= filterTargetMs ? ', met' : ', MISSED'})`,
  );
});

// The transfer form's search at 5,000 products: case folded by Spanish rules, accents as typed,
// the first 30 results; the same queries plus the empty text that lists the first 30.
await withBundledSources({ transferSearch: 'src/inventory/transfers/logic/transferSearch.ts' }, async (bundles) => {
  const { buildTransferSearchIndex, searchTransferProducts } = await import(pathToFileURL(bundles.transferSearch).href);
  const products = catalogue(5_000);
  const index = buildTransferSearchIndex(products);
  const times = ['', ...queriesOf(products)].map((query) => {
    const runs = [];
    for (let run = 0; run < runsPerQuery; run += 1) {
      const started = performance.now();
      searchTransferProducts(index, query);
      runs.push(performance.now() - started);
    }
    return runs.sort((a, b) => a - b)[Math.floor(runsPerQuery / 2)];
  });
  times.sort((a, b) => a - b);
  const p95 = percentile(times, 0.95);
  console.log(
    `5,000 products: transfer search median ${percentile(times, 0.5).toFixed(3)} ms, p95 ${p95.toFixed(3)} ms` +
      ` (target <= ${targetP95Ms} ms${p95 <= targetP95Ms ? ', met' : ', MISSED'})`,
  );
});

// The purchase form's search at 5,000 products: lowered by Spanish rules, accents as typed, the
// first 8 in catalogue order, and the Enter choice by exact code; the same queries plus one that
// matches nothing, so the whole catalogue is scanned.
await withBundledSources({ purchaseSearch: 'src/purchasing/logic/productSearch.ts' }, async (bundles) => {
  const { buildPurchaseProductIndex, productForEnter, searchPurchaseProducts } = await import(pathToFileURL(bundles.purchaseSearch).href);
  const products = catalogue(5_000);
  const index = buildPurchaseProductIndex(products);
  const times = [...queriesOf(products), 'sin coincidencias'].map((query) => {
    const runs = [];
    for (let run = 0; run < runsPerQuery; run += 1) {
      const started = performance.now();
      const matches = searchPurchaseProducts(index, query);
      productForEnter(index, query, matches, 0);
      runs.push(performance.now() - started);
    }
    return runs.sort((a, b) => a - b)[Math.floor(runsPerQuery / 2)];
  });
  times.sort((a, b) => a - b);
  const p95 = percentile(times, 0.95);
  console.log(
    `5,000 products: purchase search median ${percentile(times, 0.5).toFixed(3)} ms, p95 ${p95.toFixed(3)} ms` +
      ` (target <= ${targetP95Ms} ms${p95 <= targetP95Ms ? ', met' : ', MISSED'})`,
  );
});
