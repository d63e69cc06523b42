// A large catalogue for the catalogue and transfer benchmarks: the demo fixture
// whose demo tenant holds its own products followed by generated ones up to
// `productCount`, spread over its two bodegas and priced in three lists. The
// same options always give the same fixture, so runs compare. Seeded through
// the stand-in's reset control (a stand-in started with STANDIN_TEST_CONTROLS=1).
//
//   node bench/catalogFixture.mjs [origin] [productCount]
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const fixtureUrl = new URL('../../standin/fixtures/demo-tenant.json', import.meta.url);
const demoFixture = () => JSON.parse(readFileSync(fixtureUrl, 'utf8'));

export const catalogTenantId = demoFixture().tenants[0].id;
export const defaultStandinOrigin = 'http://127.0.0.1:8787';

const kinds = ['Café', 'Arroz', 'Panela', 'Aceite', 'Jabón', 'Yogur', 'Tornillo', 'Cable', 'Pintura', 'Gaseosa', 'Galletas', 'Atún', 'Azúcar', 'Fríjol'];
const traits = ['molido', 'de girasol', 'de barra', 'de fresa', 'galvanizado', 'eléctrico', 'blanco', 'integral', 'en lata', 'light', 'orgánico'];
const sizes = ['500 g', '1 kg', '1 L', '400 ml', 'x3', '2 m', '1 galón', '250 g'];
const suppliers = ['Distribuidora Andina', 'Tostadores del Valle', 'Eléctricos Andes', 'Aseo Total', null];

// A small linear congruential generator: fast, and the same sequence on every run.
function randomSequence(seed) {
  let state = seed;
  return () => (state = (state * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
}

const uuidOf = (number) => `00000000-0000-4000-8000-${number.toString(16).padStart(12, '0')}`;

// Three lists: the demo's two and a third one, which only some products carry.
function priceListsOf(demoLists) {
  return [...demoLists, { id: 'list-distribuidor', name: 'Distribuidor', isDefault: false }];
}

function generatedProduct(number, next, { groups, locations, priceLists }) {
  const pick = (entries) => entries[Math.floor(next() * entries.length)];
  const kind = pick(kinds);
  const group = next() < 0.9 ? pick(groups) : null;
  const costPriceCop = 500 + Math.floor(next() * 40_000);
  const salePriceCop = Math.round((costPriceCop * (1.1 + next() * 0.6)) / 50) * 50;
  // Roughly one in ten sold out, one in five low, the rest in stock; some in the second bodega too.
  const draw = next();
  const main = draw < 0.1 ? 0 : draw < 0.3 ? 1 + Math.floor(next() * 9) : 10 + Math.floor(next() * 200);
  const second = next() < 0.3 ? Math.floor(next() * 20) : 0;
  const [general, mayorista, distribuidor] = priceLists;
  const listPrices = [{ priceListId: general.id, priceCop: salePriceCop }];
  // Some wholesale prices fall below cost, so the "below cost" state has rows.
  if (next() < 0.7) listPrices.push({ priceListId: mayorista.id, priceCop: Math.round(salePriceCop * (0.6 + next() * 0.35)) });
  if (next() < 0.5) listPrices.push({ priceListId: distribuidor.id, priceCop: Math.round(salePriceCop * (0.75 + next() * 0.2)) });
  return {
    id: uuidOf(number),
    name: `${kind} ${pick(traits)} ${pick(sizes)} ${number}`,
    reference: `${kind.slice(0, 3).normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase()}-${String(number).padStart(5, '0')}`,
    barcode: `77${String(200_000_000 + number * 7).padStart(11, '0')}`,
    groupId: group?.id ?? null,
    groupName: group?.name ?? null,
    taxRate: pick([0, 5, 19, 19]),
    costPriceCop,
    salePriceCop,
    stock: main + second,
    locationStock: { [locations[0].id]: main, ...(second ? { [locations[1].id]: second } : {}) },
    priceLists: listPrices,
    lowStockThreshold: 10,
    lastSupplierName: pick(suppliers),
  };
}

/** A whole stand-in fixture: the demo one with `productCount` products (demo products first) and three price lists. */
export function buildCatalogFixture({ productCount = 5_000 } = {}) {
  const fixture = demoFixture();
  const inventory = fixture.tenants[0].inventoryBootstrap;
  inventory.priceLists = priceListsOf(inventory.priceLists);
  const next = randomSequence(2_026);
  for (let number = inventory.products.length; number < productCount; number += 1) {
    inventory.products.push(generatedProduct(number, next, inventory));
  }
  return fixture;
}

async function reset(origin, seed) {
  const response = await fetch(`${origin}/__standin/reset`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: seed === undefined ? undefined : JSON.stringify(seed),
  });
  if (!response.ok) throw new Error(`the stand-in's reset answered ${response.status}; start it with STANDIN_TEST_CONTROLS=1`);
}

/** Seeds a running stand-in with the large catalogue; answers how many products the demo tenant holds. */
export async function seedCatalogFixture(origin = defaultStandinOrigin, options = {}) {
  const fixture = buildCatalogFixture(options);
  await reset(origin, fixture);
  return { productCount: fixture.tenants[0].inventoryBootstrap.products.length };
}

/** Puts the stand-in back to its own fixture file. */
export const restoreDemoFixture = (origin = defaultStandinOrigin) => reset(origin);

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [origin = defaultStandinOrigin, count = '5000'] = process.argv.slice(2);
  const { productCount } = await seedCatalogFixture(origin, { productCount: Number(count) });
  console.log(`seeded ${productCount.toLocaleString('en-US')} products in three price lists at ${origin}`);
}
