// Benchmark: a workbook of 100,000 rows by 10 columns (mixed text and numbers) written by our
// writer and by SheetJS (stored, no compression). Each writer runs in its own node process so
// that its peak memory is its own. Run with `npm run bench:xlsx`.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withBundledSources } from './bundledSources.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));

// Our writer is TypeScript, bundled once into plain JavaScript for node.
await withBundledSources({ writer: 'src/core/spreadsheet/xlsxWriter.ts' }, (bundles) => {
  const run = (writer) =>
    JSON.parse(
      execFileSync(process.execPath, ['--expose-gc', join(here, 'xlsx-bench-run.mjs'), writer, bundles.writer], {
        encoding: 'utf8',
        maxBuffer: 1 << 20,
      }),
    );
  const ours = run('ours');
  const sheetjs = run('sheetjs');

  const mb = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MiB`;
  const line = (label, r) =>
    `${label.padEnd(26)} ${r.medianMs.toFixed(0).padStart(6)} ms (best ${r.bestMs.toFixed(0)} ms)  ` +
    `file ${mb(r.fileBytes)}  peak RSS ${mb(r.peakRssBytes)} (data alone ${mb(r.dataRssBytes)})`;
  console.log(`Workbook: ${ours.rows.toLocaleString('en-US')} rows x ${ours.columns} columns, ${ours.runs} runs each (median)`);
  console.log(line('Tendral XlsxWriter', ours));
  console.log(line('SheetJS 0.18.5 (stored)', sheetjs));
  console.log(`Ratio ours / SheetJS: ${(ours.medianMs / sheetjs.medianMs).toFixed(2)} (target <= 0.60)`);
});
