// The measuring side of the report benchmark (see reports.bench.mjs): builds the year's sales
// workbook a few times, sheets then bytes, and prints its figures as JSON.
import { pathToFileURL } from 'node:url';
import { salesReportData } from './sales-report-data.mjs';

const [reportsModule, writerModule] = process.argv.slice(2);
const { buildSalesReportWorkbook } = await import(pathToFileURL(reportsModule).href);
const { buildXlsxWorkbook } = await import(pathToFileURL(writerModule).href);
const runs = 5;

const { sales, returns } = salesReportData();
globalThis.gc();
const dataRssBytes = process.memoryUsage().rss;

const sheetTimes = [];
const bytesTimes = [];
let fileBytes = 0;
let rowCount = 0;
for (let r = 0; r < runs; r += 1) {
  globalThis.gc();
  const started = performance.now();
  const sheets = buildSalesReportWorkbook({ from: '2025-01-01', to: '2025-12-31', sales, returns });
  const built = performance.now();
  const bytes = buildXlsxWorkbook(sheets);
  bytesTimes.push(performance.now() - built);
  sheetTimes.push(built - started);
  fileBytes = bytes.byteLength;
  rowCount = sheets.reduce((total, sheet) => total + sheet.rows.length, 0);
}
// The first run is what an operator meets (cold code); the median and best show the steady cost.
function figures(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return { medianMs: sorted[Math.floor(sorted.length / 2)], bestMs: sorted[0], firstMs: times[0] };
}
process.stdout.write(
  JSON.stringify({
    sales: sales.length,
    lines: sales.reduce((total, sale) => total + sale.lines.length, 0),
    returns: returns.length,
    rowCount,
    runs,
    sheets: figures(sheetTimes),
    bytes: figures(bytesTimes),
    total: figures(sheetTimes.map((time, r) => time + bytesTimes[r])),
    fileBytes,
    dataRssBytes,
    peakRssBytes: process.resourceUsage().maxRSS * 1024,
  }),
);
