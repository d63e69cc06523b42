import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { fileURLToPath } from 'node:url';
import { documentReadingFiles } from './vite-plugins/documentReadingFiles.ts';

// The version and commit of the build, shown in the sidebar's version line.
// The version is the CMake project's (../CMakeLists.txt), the one place a
// release sets it; a test checks that package.json repeats it.
function projectVersion(): string {
  const cmake = readFileSync(new URL('../CMakeLists.txt', import.meta.url), 'utf8');
  const version = /^project\(tendral_pos VERSION (\d+\.\d+\.\d+)[ )]/m.exec(cmake)?.[1];
  if (version === undefined) throw new Error('../CMakeLists.txt names no project version');
  return version;
}

function buildCommit(): string {
  try {
    return execFileSync('git', ['rev-parse', 'HEAD'], { encoding: 'utf8' }).trim();
  } catch {
    return '0'.repeat(40);
  }
}
const appVersion = projectVersion();

// The "e2e" mode builds, next to the app, the page that the end-to-end tests
// drive (e2e/harness/); the product build never contains it. The "reading-probe"
// mode builds only the page through which the desktop window test and the reading
// benchmark drive the document readers (e2e/document-reading/), as its index.html.
export default defineConfig(({ mode }) => ({
  root: mode === 'reading-probe' ? fileURLToPath(new URL('./e2e/document-reading', import.meta.url)) : undefined,
  plugins: [react(), documentReadingFiles()],
  define: { __TENDRAL_APP_VERSION__: JSON.stringify(appVersion), __TENDRAL_GIT_SHA__: JSON.stringify(buildCommit()) },
  build: {
    outDir: { e2e: 'dist-e2e', 'reading-probe': '../../dist-e2e/reading-probe' }[mode] ?? 'dist',
    emptyOutDir: true,
    // Every engine the application runs in preloads modules itself; the polyfill only weighs on the entry script.
    modulePreload: { polyfill: false },
    rollupOptions:
      mode === 'e2e'
        ? { input: { app: 'index.html', harness: 'e2e/harness/index.html', sharedUi: 'e2e/shared-ui/index.html', workspace: 'e2e/workspace/index.html' } }
        : undefined,
  },
  test: {
    // Tests that need no DOM say so with "@vitest-environment node": loading jsdom costs more
    // than most of them take. Worker threads start faster than forked processes.
    environment: 'jsdom',
    pool: 'threads',
    // A worker on every core: the default leaves one to the main thread, which on a
    // two-core runner ran the files one at a time while the main thread sat idle.
    maxWorkers: availableParallelism(),
    globals: true,
    include: ['src/**/*.test.{ts,tsx}', 'lint-fixtures/*.test.ts'],
    setupFiles: ['src/core/ui/testing/fileScopedBroadcastChannel.ts', 'src/core/ui/testing/jsdomDialog.ts', 'src/core/ui/testing/testingLibraryWaits.ts'],
    // Typed input through user-event is slow on a loaded two-core runner; the bound only stops a hung test.
    testTimeout: 20_000,
  },
}));
