import { expect, type Page } from '@playwright/test';

// Fills the sign-in screen of the app (or of the workspace probe) and submits it. Its field
// names are exact: "Mi cuenta" has a "Usuario" field too, still open while a sign-out is on
// its way to the server.
export async function signIn(page: Page, identifier: string, password: string): Promise<void> {
  await page.getByRole('textbox', { name: 'USUARIO', exact: true }).fill(identifier);
  await page.getByLabel('CLAVE', { exact: true }).fill(password);
  await page.getByRole('button', { name: /Abrir caja y empezar/ }).click();
}

export async function expectWorkspaceOf(page: Page, tenantName: string): Promise<void> {
  await expect(page.getByRole('button', { name: 'Abrir Mi cuenta' })).toContainText(tenantName);
}

export const workspaceProbe = '/e2e/workspace/index.html';
