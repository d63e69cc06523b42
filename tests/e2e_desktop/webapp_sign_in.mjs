// Signing in to the product web application inside the desktop window, as a
// newcomer does with the stand-in's demo accounts.

import { waitFor } from './webdriver_harness.mjs';

// The owner of the stand-in's demo tenants, signing in by username.
export const demoOwner = {
  username: 'direccion',
  password: 'demo-direccion-2468',
  email: 'direccion@demo.tendral.test',
  userId: '6f1d2c4e-8b7a-4c1e-9f3a-2d5b8e7c1a03',
  tenantName: 'Tienda Demo',
  tenantId: '7c9e6679-7425-40de-944b-e07fc1f90ae7',
};

// Types the user's username and password on the sign-in screen and waits for the
// workspace; answers what its sidebar shows: the tenant, the user and its left edge.
export async function signIn(page, user) {
  await (await page.find('input[name="identifier"]')).type(user.username);
  await (await page.find('input[name="password"]')).type(user.password);
  await (await page.find('button.auth-submit')).click();
  return waitFor(
    () => page.run(`const nav = document.querySelector('.workspace-sidebar nav[aria-label="Módulos del punto de venta"]');
      return nav && nav.getBoundingClientRect().width > 0 && { tenant: document.querySelector('.sidebar-brand-text strong').textContent,
        user: document.querySelector('.sidebar-user span').textContent, edge: document.querySelector('.workspace-sidebar').getBoundingClientRect().left };`),
    'the workspace sidebar',
  );
}
