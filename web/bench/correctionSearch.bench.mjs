// Benchmark: the draft-line search of a remittance correction over 20,000 products with a query
// that matches nothing, so every keystroke scans the whole catalogue. It compares the search as
// built (texts folded once per catalogue) with folding every product's texts on each keystroke,
// after checking that both find the same products. Run with `npm run bench:corrections`.
import { pathToFileURL } from 'node:url';
import { withBundledSources } from './bundledSources.mjs';

const productCount = 20_000;
const runs = 200;
const targetMs = 2;
const noMatchQuery = 'tornillo cuadrado de titanio';

// Deterministic catalogue with accented names, references and barcodes.
function catalogue() {
  let seed = 28;
  const next = () => (seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648) / 2_147_483_648;
  const pick = (words) => words[Math.floor(next() * words.length)];
  const kinds = ['Tornillo', 'Café', 'Jabón', 'Azúcar', 'Fríjol', 'Cable', 'Pintura', 'Atún', 'Panela', 'Limpión'];
  const traits = ['galvanizado', 'eléctrico', 'orgánico', 'de barra', 'molido', 'blanco', 'en lata', 'métrico'];
  return Array.from({ length: productCount }, (_, at) => {
    const kind = pick(kinds);
    return {
      id: `product-${at}`,
      name: `${kind} ${pick(traits)} ${at % 113}`,
      reference: `${kind.slice(0, 3).toUpperCase()}-${String(at).padStart(5, '0')}`,
      barcode: `770${String(at * 41).padStart(10, '0')}`,
    };
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function timePerQuery(search, text, count) {
  const times = [];
  for (let run = 0; run < count; run += 1) {
    const started = performance.now();
    search(text);
    times.push(performance.now() - started);
  }
  return median(times);
}

await withBundledSources({ search: 'src/selling/corrections/logic/correctionSearch.ts' }, async (bundles) => {
  const { buildCorrectionSearchIndex, foldForSearch, searchCorrectionProducts } = await import(pathToFileURL(bundles.search).href);
  const products = catalogue();

  const indexTimes = [];
  let index;
  for (let run = 0; run < 5; run += 1) {
    const started = performance.now();
    index = buildCorrectionSearchIndex(products);
    indexTimes.push(performance.now() - started);
  }

  const foldedOnce = (text) => searchCorrectionProducts(index, text);
  const foldedPerKeystroke = (text) => {
    const query = foldForSearch(text);
    return products
      .filter((product) => [product.name, product.reference, product.barcode].some((field) => foldForSearch(field).includes(query)))
      .slice(0, 8);
  };

  for (const text of [noMatchQuery, 'cafe molido', 'JABON', 'ato-0001', '7700000000041']) {
    const [ours, baseline] = [foldedOnce(text), foldedPerKeystroke(text)].map((found) => found.map((product) => product.id).join());
    if (ours !== baseline) throw new Error(`Different results for ${JSON.stringify(text)}`);
  }
  if (foldedOnce(noMatchQuery).length !== 0) throw new Error('The no-match query found products');

  const ours = timePerQuery(foldedOnce, noMatchQuery, runs);
  const baseline = timePerQuery(foldedPerKeystroke, noMatchQuery, 20);
  console.log(`Catalogue: ${productCount.toLocaleString('en-US')} products; query ${JSON.stringify(noMatchQuery)} matches none (full scan)`);
  console.log(`Folded index, built once per catalogue: ${median(indexTimes).toFixed(1)} ms (first build ${indexTimes[0].toFixed(1)} ms)`);
  console.log(`Search on the folded index:      ${ours.toFixed(3)} ms per query (median of ${runs}; target <= ${targetMs} ms)`);
  console.log(`Folding every product per query: ${baseline.toFixed(3)} ms per query (median of 20)`);
});
