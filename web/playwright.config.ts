import { defineConfig } from '@playwright/test';
import { assistantOutOfTheWay } from './e2e/support/assistantOutOfTheWay';
import { standinPort, tenantSupportPort } from './e2e/support/standin';

const previewPort = 4173;
const previewOrigin = `http://127.0.0.1:${previewPort}`;
const ignored = ['harness/**', 'support/**'];
// The offline integrity run sells hundreds of sales in one test.
const integrityRun = 'selling/offlineIntegrity.spec.ts';
// The assistant's specs record voice notes from Chromium's fake microphone.
const assistantSpecs = 'assistant/*.spec.ts';
const chromiumArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
];

// Chromium of the Debian package (no browser download here); the suite starts
// the stand-in and the preview server of the e2e build by itself.
export default defineConfig({
  testDir: 'e2e',
  testIgnore: ignored,
  fullyParallel: false,
  workers: 1,
  forbidOnly: Boolean(process.env.CI),
  reporter: [['list']],
  timeout: 60_000,
  projects: [
    {
      name: 'suite',
      testIgnore: [...ignored, integrityRun, assistantSpecs],
      use: { storageState: assistantOutOfTheWay(previewOrigin) },
    },
    {
      name: 'integrity',
      testMatch: integrityRun,
      timeout: 30 * 60_000,
      use: { storageState: assistantOutOfTheWay(previewOrigin) },
    },
    {
      name: 'assistant',
      testMatch: assistantSpecs,
      use: { launchOptions: { executablePath: '/usr/bin/chromium', args: [...chromiumArgs, '--use-fake-device-for-media-stream'] } },
    },
  ],
  use: {
    baseURL: previewOrigin,
    browserName: 'chromium',
    launchOptions: { executablePath: '/usr/bin/chromium', args: chromiumArgs },
  },
  webServer: [
    {
      // The stand-in opens its main port only once the tenant-support one listens,
      // so this health check waits for both.
      command: 'node ../standin/src/server.mjs',
      url: `http://127.0.0.1:${standinPort}/health/live`,
      env: { STANDIN_PORT: String(standinPort), STANDIN_TENANT_SUPPORT_PORT: String(tenantSupportPort), STANDIN_TEST_CONTROLS: '1' },
      reuseExistingServer: !process.env.CI,
    },
    {
      command: `npx vite build --mode e2e && npx vite preview --mode e2e --host 127.0.0.1 --port ${previewPort} --strictPort`,
      url: `http://127.0.0.1:${previewPort}/e2e/harness/index.html`,
      reuseExistingServer: !process.env.CI,
      timeout: 120_000,
    },
  ],
});
