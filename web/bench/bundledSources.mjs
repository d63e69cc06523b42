// Benchmarks run our TypeScript in plain node: bundle the named entries once
// into a temporary folder, hand their JavaScript paths to `measure`, and remove
// the folder afterwards whatever happens.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';

const webRoot = fileURLToPath(new URL('..', import.meta.url));

/** `entries` maps a name to a source path relative to web/; `measure` gets the name-to-bundle map. */
export async function withBundledSources(entries, measure) {
  const outDir = mkdtempSync(join(tmpdir(), 'tendral-bench-'));
  try {
    const entryPaths = Object.fromEntries(Object.entries(entries).map(([name, path]) => [name, join(webRoot, path)]));
    await build({
      configFile: false,
      logLevel: 'warn',
      build: { outDir, emptyOutDir: true, minify: false, lib: { entry: entryPaths, formats: ['es'], fileName: (_, name) => `${name}.js` } },
    });
    return await measure(Object.fromEntries(Object.keys(entries).map((name) => [name, join(outDir, `${name}.js`)])));
  } finally {
    rmSync(outDir, { recursive: true, force: true });
  }
}
