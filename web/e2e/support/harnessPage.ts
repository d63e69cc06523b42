import { expect, type Page } from '@playwright/test';
import { demoUser } from './standin';

// Opens the harness page and signs the demo operator in at the hosted service.
export async function openSignedInHarness(page: Page): Promise<void> {
  await page.goto('/e2e/harness/index.html');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  const error = await page.evaluate(async ({ email, password }) => {
    const result = await window.tendralCore.getSupabaseClient()!.auth.signInWithPassword({ email, password });
    return result.error?.message ?? null;
  }, demoUser);
  expect(error).toBeNull();
}
