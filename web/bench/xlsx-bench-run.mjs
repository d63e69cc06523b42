// One writer's side of the spreadsheet benchmark (see xlsx.bench.mjs): builds the same rows,
// writes the workbook a few times and prints its figures as JSON.
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const [writer, writerModule] = process.argv.slice(2);
const rowCount = 100_000;
const columnCount = 10;
const runs = 3;

const header = ['Fecha', 'Documento', 'Cliente', 'Producto', 'Cantidad', 'Precio', 'Subtotal', 'IVA', 'Total', 'Vendedor'];
const customers = ['Ferretería El Tornillo', 'María José Peña', 'Distribuciones Andinas S.A.S.', 'Café & Té "La Esquina"'];
const products = ['Tornillo 1/4 x 2"', 'Martillo de uña', 'Cinta métrica 5 m', 'Pintura blanca <galón>'];
const rows = [header];
for (let i = 0; i < rowCount; i += 1) {
  const quantity = (i % 17) + 1;
  const price = 1500 + ((i * 37) % 98_500);
  const subtotal = quantity * price;
  const vat = Math.round(subtotal * 0.19);
  rows.push([
    `2025-${String((i % 12) + 1).padStart(2, '0')}-${String((i % 28) + 1).padStart(2, '0')}`,
    `FE-${100000 + i}`,
    customers[i % customers.length],
    products[i % products.length],
    quantity,
    price,
    subtotal,
    vat,
    subtotal + vat,
    i % 3 === 0 ? 'Ana' : 'Carlos',
  ]);
}
globalThis.gc();
const dataRssBytes = process.memoryUsage().rss;

let write;
if (writer === 'ours') {
  const { buildXlsxWorkbook } = await import(pathToFileURL(writerModule).href);
  write = () => buildXlsxWorkbook([{ name: 'Ventas', rows }]);
} else {
  const XLSX = createRequire(import.meta.url)('xlsx');
  write = () => {
    const workbook = XLSX.utils.book_new();
    XLSX.utils.book_append_sheet(workbook, XLSX.utils.aoa_to_sheet(rows), 'Ventas');
    return XLSX.write(workbook, { type: 'array', bookType: 'xlsx', compression: false });
  };
}

const times = [];
let fileBytes = 0;
for (let r = 0; r < runs; r += 1) {
  globalThis.gc();
  const started = performance.now();
  const bytes = write();
  times.push(performance.now() - started);
  fileBytes = bytes.byteLength;
}
times.sort((a, b) => a - b);
process.stdout.write(
  JSON.stringify({
    writer,
    rows: rowCount,
    columns: columnCount,
    runs,
    medianMs: times[Math.floor(runs / 2)],
    bestMs: times[0],
    fileBytes,
    dataRssBytes,
    peakRssBytes: process.resourceUsage().maxRSS * 1024,
  }),
);
