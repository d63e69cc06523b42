import type { Page } from '@playwright/test';
import { exposeDesktopBridge, type DesktopDriver } from './desktopDriver';
import { expectWorkspaceOf } from './signInPage';
import { demoTenant, demoUser, standinOrigin } from './standin';

// A launch of the desktop program without a connection. Out of reach are the
// remote services only: in the desktop the application's own files are
// embedded, so its modules still load.

export async function cutRemoteServices(page: Page): Promise<void> {
  await page.route(`${standinOrigin}/**`, (route) => route.abort('internetdisconnected'));
}

// A window that reports itself offline from its first script on.
export async function openOffline(page: Page, driver: DesktopDriver): Promise<void> {
  await exposeDesktopBridge(page, driver);
  await page.addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => false }));
  await cutRemoteServices(page);
  await page.goto('/');
}

export async function unlockOffline(page: Page, user: { username: string; password: string } = demoUser): Promise<void> {
  await page.getByRole('textbox', { name: 'USUARIO' }).fill(user.username);
  await page.getByLabel('CLAVE').fill(user.password);
  await page.getByRole('button', { name: /Entrar sin conexión/ }).click();
  await expectWorkspaceOf(page, demoTenant.name);
}
