import { test as base } from '@playwright/test';
import { DesktopDriver, desktopDriverPath } from './desktopDriver';
import { standin } from './standin';

// Tests against the real desktop bridge: each gets a fresh stand-in and its own
// tendral-ipc with an empty data folder, closed when the test ends. They run only
// where the driver is built (scripts/test-web always sets TENDRAL_IPC_BIN).
export const test = base.extend<{ desktop: DesktopDriver }>({
  // Playwright reads a fixture's dependencies from its first parameter's pattern, so it must be one;
  // the lint exemption can go once this fixture uses another.
  // eslint-disable-next-line no-empty-pattern
  desktop: async ({}, use, testInfo) => {
    testInfo.skip(!desktopDriverPath, 'TENDRAL_IPC_BIN is not set');
    await standin.reset();
    const driver = new DesktopDriver();
    await use(driver);
    await driver.close();
  },
});

export { expect } from '@playwright/test';
