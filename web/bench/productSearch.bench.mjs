// Benchmark: the sale screen's product search over 20,000 products, one search per keystroke as
// an operator types names and a scanner types a barcode. It compares the search as built (texts
// lower-cased once per catalogue, a bounded pick of the first 7) with a plain filter and a full
// sort on every keystroke, and checks that both give the same results. Run with
// `npm run bench:product-search`.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'vite';

const here = fileURLToPath(new URL('.', import.meta.url));
const outDir = mkdtempSync(join(tmpdir(), 'tendral-search-bench-'));
const productCount = 20_000;
const runsPerKeystroke = 25;
const targetMs = 4;

// Deterministic catalogue: hardware-store names, a reference, an EAN-like barcode, 2 bodegas.
function catalogue() {
  let seed = 12_345;
  const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
  const pick = (words) => words[Math.floor(next() * words.length)];
  const kinds = ['Tornillo', 'Tuerca', 'Arandela', 'Cable', 'Tubo', 'Codo', 'Brocha', 'Pintura', 'Café', 'Gaseosa', 'Camiseta', 'Cinta', 'Martillo', 'Llave', 'Bombillo', 'Interruptor', 'Manguera', 'Lija', 'Pegante', 'Silicona'];
  const traits = ['hexagonal', 'galvanizado', 'eléctrico', 'PVC', 'blanco', 'negro', 'molido', 'básica', 'métrica', 'LED', 'de uña', 'de expansión', 'industrial', 'doble', 'sencillo'];
  const sizes = ['1/4"', '3/8"', '1/2"', '2 m', '5 m', '500 g', '400 ml', '1 galón', 'x 2"', '12 mm', '10 A', 'grande', 'pequeño'];
  return Array.from({ length: productCount }, (_, at) => {
    const kind = pick(kinds);
    return {
      id: `product-${at}`,
      name: `${kind} ${pick(traits)} ${pick(sizes)} ${at % 97}`,
      reference: `${kind.slice(0, 3).toUpperCase()}-${String(at).padStart(5, '0')}`,
      barcode: `77${String(1_000_000_000 + at * 37).padStart(11, '0')}`,
      taxRate: 19,
      salePriceCop: 1_000 + (at % 50) * 100,
      stock: 0,
      locationStock: next() < 0.7 ? { 'bodega-principal': Math.floor(next() * 40) } : {},
      priceLists: [],
    };
  });
}

// Each prefix of each typed text is one keystroke.
const typedTexts = ['tornillo hex', 'ca', 'café molido', 'pintura blanca', 'zz', `77${String(1_000_000_000 + 12_345 * 37).padStart(11, '0')}`];
const keystrokes = typedTexts.flatMap((text) => Array.from({ length: text.length }, (_, at) => text.slice(0, at + 1)));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function timePerKeystroke(search) {
  const perKeystroke = keystrokes.map((text) => {
    const times = [];
    for (let run = 0; run < runsPerKeystroke; run += 1) {
      const started = performance.now();
      search(text);
      times.push(performance.now() - started);
    }
    return { text, ms: median(times) };
  });
  const all = perKeystroke.map((entry) => entry.ms);
  return { medianMs: median(all), worst: perKeystroke.reduce((a, b) => (b.ms > a.ms ? b : a)) };
}

try {
  await build({
    configFile: false,
    logLevel: 'warn',
    build: {
      outDir,
      emptyOutDir: true,
      minify: false,
      lib: {
        entry: {
          search: join(here, '../src/selling/logic/productSearch.ts'),
          stock: join(here, '../src/selling/logic/availableStock.ts'),
          sort: join(here, '../src/core/views/sortProductsInStockFirst.ts'),
        },
        formats: ['es'],
        fileName: (_, name) => `${name}.js`,
      },
    },
  });
  const load = (name) => import(pathToFileURL(join(outDir, `${name}.js`)).href);
  const { buildProductSearchIndex, findExactProductMatch, searchProducts } = await load('search');
  const { availableStockReader } = await load('stock');
  const { sortProductsInStockFirst } = await load('sort');

  const products = catalogue();
  const cart = products.slice(0, 20).map((product) => ({ product, quantity: 1 }));

  const indexTimes = [];
  let index;
  for (let run = 0; run < 5; run += 1) {
    const started = performance.now();
    index = buildProductSearchIndex(products);
    indexTimes.push(performance.now() - started);
  }

  const built = (text) => {
    const availableOf = availableStockReader('bodega-principal', cart);
    return { results: searchProducts(index, text, availableOf).map((r) => r.product.id), exact: findExactProductMatch(index, text)?.id };
  };
  const plain = (text) => {
    const availableOf = availableStockReader('bodega-principal', cart);
    const query = text.trim().toLocaleLowerCase('es');
    const exact = query === '' ? undefined : products.find((p) => [p.barcode, p.reference].some((code) => code !== '' && code.toLocaleLowerCase('es') === query));
    if (query.length < 2) return { results: [], exact: exact?.id };
    const matches = products.filter((p) => [p.name, p.barcode, p.reference].join(' ').toLocaleLowerCase('es').includes(query));
    return { results: sortProductsInStockFirst(matches, availableOf).slice(0, 7).map((p) => p.id), exact: exact?.id };
  };

  for (const text of keystrokes) {
    const [ours, theirs] = [built(text), plain(text)];
    if (JSON.stringify(ours) !== JSON.stringify(theirs)) throw new Error(`Different results for ${JSON.stringify(text)}`);
  }

  const ours = timePerKeystroke(built);
  const baseline = timePerKeystroke(plain);
  const line = (label, r) =>
    `${label.padEnd(34)} ${r.medianMs.toFixed(2).padStart(7)} ms per keystroke (slowest ${r.worst.ms.toFixed(2)} ms at ${JSON.stringify(r.worst.text)})`;
  console.log(`Catalogue: ${productCount.toLocaleString('en-US')} products, ${keystrokes.length} keystrokes, median of ${runsPerKeystroke} runs each`);
  console.log(`Search index, built once per catalogue: ${median(indexTimes).toFixed(0)} ms (first build ${indexTimes[0].toFixed(0)} ms)`);
  console.log(line('Indexed search, first 7', ours));
  console.log(line('Plain filter + full sort', baseline));
  console.log(`Slowest keystroke: ${ours.worst.ms.toFixed(2)} ms (target <= ${targetMs} ms); same results as the plain search`);
} finally {
  rmSync(outDir, { recursive: true, force: true });
}
