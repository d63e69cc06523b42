// The measuring side of the report benchmark (see reports.bench.mjs): builds the year's sales
// workbook a few times, sheets then bytes, and prints its figures as JSON.
import { pathToFileURL } from 'node:url';
import { salesReportData } from './sales-report-data.mjs';

const [reportsModule, writerModule] = process.argv.slice(2);
const { buildSalesReportWorkbook } = await import(pathToFileURL(reportsModule).href);
const { buildXlsxWorkbook } = await import(pathToFileURL(writerModule).href);
const runs = 3;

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
const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
process.stdout.write(
  JSON.stringify({
    sales: sales.length,
    lines: sales.reduce((total, sale) => total + sale.lines.length, 0),
    returns: returns.length,
    rowCount,
    runs,
    sheetsMs: median(sheetTimes),
    sheetsFirstMs: sheetTimes[0],
    bytesMs: median(bytesTimes),
    bytesFirstMs: bytesTimes[0],
    totalMs: median(sheetTimes.map((time, r) => time + bytesTimes[r])),
    fileBytes,
    dataRssBytes,
    peakRssBytes: process.resourceUsage().maxRSS * 1024,
  }),
);
