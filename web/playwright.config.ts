import { defineConfig } from '@playwright/test';
import { assistantOutOfTheWay } from './e2e/support/assistantOutOfTheWay';
import { standinPort, tenantSupportPort } from './e2e/support/standin';
import { appOrigin, appOriginOf, previewPortOf, suiteWorkers } from './e2e/support/workerOrigins';

const workerNumbers = Array.from({ length: suiteWorkers }, (_, worker) => worker);
// Vite refuses a second preview of one project unless told that it is meant.
const previewCommand = (worker: number) =>
  `npx vite preview --mode e2e --host 127.0.0.1 --port ${previewPortOf(worker)} --strictPort${worker > 0 ? ' --bypass-lock' : ''}`;
const harnessUrl = (worker: number) => `${appOriginOf(worker)}/e2e/harness/index.html`;
const ignored = ['harness/**', 'support/**'];
// The offline integrity run sells hundreds of sales in one test.
const integrityRun = 'selling/offlineIntegrity.spec.ts';
// The assistant's specs record voice notes from Chromium's fake microphone, which
// only the whole browser has: in the headless shell a recording never starts.
const assistantSpecs = 'assistant/*.spec.ts';
// Every other spec runs in Chromium's headless shell (Debian's chromium-headless-shell):
// the same engine without the browser's own interface, which took a quarter of their time.
const chromiumPath = '/usr/bin/chromium-headless-shell';
const chromiumArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
];

// Chromium of the Debian packages (no browser download here); the suite starts
// the stand-in and the preview servers of the e2e build by itself.
export default defineConfig({
  testDir: 'e2e',
  testIgnore: ignored,
  // Test files are spread over the workers; the tests of one file keep their order in one of them.
  fullyParallel: false,
  workers: suiteWorkers,
  forbidOnly: Boolean(process.env.CI),
  reporter: [['list']],
  timeout: 60_000,
  // The longest run first, so that a worker is not left finishing it alone.
  projects: [
    {
      name: 'integrity',
      testMatch: integrityRun,
      timeout: 30 * 60_000,
      use: { storageState: assistantOutOfTheWay(appOrigin) },
    },
    {
      name: 'assistant',
      testMatch: assistantSpecs,
      use: { launchOptions: { executablePath: '/usr/bin/chromium', args: [...chromiumArgs, '--use-fake-device-for-media-stream'] } },
    },
    {
      name: 'suite',
      testIgnore: [...ignored, integrityRun, assistantSpecs],
      use: { storageState: assistantOutOfTheWay(appOrigin) },
    },
  ],
  use: {
    baseURL: appOrigin,
    browserName: 'chromium',
    launchOptions: { executablePath: chromiumPath, args: chromiumArgs },
  },
  webServer: [
    {
      // The stand-in opens its main port only once the tenant-support one listens,
      // so this health check waits for both. The first worker's origin shares the
      // stand-in's main data; every other worker's has data of its own.
      command: 'node ../standin/src/server.mjs',
      url: `http://127.0.0.1:${standinPort}/health/live`,
      env: {
        STANDIN_PORT: String(standinPort),
        STANDIN_TENANT_SUPPORT_PORT: String(tenantSupportPort),
        STANDIN_TEST_CONTROLS: '1',
        STANDIN_WORLD_ORIGINS: workerNumbers.slice(1).map(appOriginOf).join(','),
      },
      reuseExistingServer: !process.env.CI,
    },
    {
      command: `npx vite build --mode e2e && ${previewCommand(0)}`,
      url: harnessUrl(0),
      reuseExistingServer: !process.env.CI,
      timeout: 120_000,
    },
    // The servers start one after another, so these serve the build just made.
    // A --workers option above suiteWorkers would find no server of its own.
    ...workerNumbers.slice(1).map((worker) => ({
      command: previewCommand(worker),
      url: harnessUrl(worker),
      reuseExistingServer: !process.env.CI,
    })),
  ],
});
