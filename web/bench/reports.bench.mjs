// Benchmark: the sales workbook of a year (20,000 sales, 50,000 lines, 1,000 returns), its sheets
// built by buildSalesReportWorkbook and its bytes by buildXlsxWorkbook. The measuring runs in its
// own node process so that the peak memory is the report's, not the bundler's. Run with
// `npm run bench:reports`.
import { execFileSync } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withBundledSources } from './bundledSources.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));

// The builders and the writer are TypeScript, bundled once into plain JavaScript for node.
await withBundledSources({ reports: 'src/reports/index.ts', writer: 'src/core/spreadsheet/xlsxWriter.ts' }, (bundles) => {
  const r = JSON.parse(
    execFileSync(process.execPath, ['--expose-gc', join(here, 'reports-bench-run.mjs'), bundles.reports, bundles.writer], {
      encoding: 'utf8',
      maxBuffer: 1 << 20,
    }),
  );

  const mb = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MiB`;
  const ms = (time) => `${time.toFixed(0)} ms`;
  const line = (label, f, target) =>
    `${label.padEnd(34)} ${ms(f.medianMs).padStart(8)} (best ${ms(f.bestMs)}, first ${ms(f.firstMs)})` +
    (target ? `  target <= ${target} ms` : '');
  console.log(
    `Sales workbook: ${r.sales.toLocaleString('en-US')} sales, ${r.lines.toLocaleString('en-US')} lines, ` +
      `${r.returns.toLocaleString('en-US')} returns -> ${r.rowCount.toLocaleString('en-US')} rows; ` +
      `${availableParallelism()} cores; ${r.runs} runs, median`,
  );
  console.log(line('Sheets (buildSalesReportWorkbook)', r.sheets, 400));
  console.log(line('Bytes (buildXlsxWorkbook)', r.bytes));
  console.log(line('Sheets and bytes together', r.total, 2000));
  console.log(`File ${mb(r.fileBytes)}  peak RSS ${mb(r.peakRssBytes)} (data alone ${mb(r.dataRssBytes)})`);
});
