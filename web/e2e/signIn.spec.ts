import { expect, test } from '@playwright/test';
import { expectWorkspaceOf, signIn } from './support/signInPage';
import { demoOwner, demoTenant, demoUser, otherTenant, standin } from './support/standin';

test.beforeEach(() => standin.reset());

const failureText = 'Usuario o contraseña incorrectos. Revisa e intenta de nuevo.';

test('signs in by e-mail (in lower case, never through the username sign-in) and by username', async ({ page, context }) => {
  await page.goto('/');
  await signIn(page, demoUser.email.toUpperCase(), demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  expect((await standin.requests()).some((request) => request.path === '/v1/auth/username-login')).toBe(false);

  const other = await context.newPage();
  await other.goto('/');
  await signIn(other, demoUser.username, demoUser.password);
  await expectWorkspaceOf(other, demoTenant.name);
  await expect(other.getByText(demoUser.email, { exact: true })).toBeVisible();
});

test('a wrong password shows the one failure text; the remembered login is kept, removed and untouched by a failure', async ({ page }) => {
  await page.goto('/');
  await signIn(page, demoUser.username, 'no-es-la-clave');
  await expect(page.getByRole('alert')).toHaveText(failureText);
  await signIn(page, 'nadie-con-este-usuario', 'no-es-la-clave');
  await expect(page.getByRole('alert')).toHaveText(failureText);

  await signIn(page, ` ${demoUser.username} `, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  expect(await page.evaluate(() => localStorage.getItem('tendral-pos:v1:remembered-login'))).toBe(demoUser.username);

  await page.getByRole('button', { name: 'Cerrar sesión' }).click();
  await expect(page.getByRole('textbox', { name: 'USUARIO' })).toHaveValue(demoUser.username);
  await signIn(page, demoUser.username, 'otra-clave-mala');
  await expect(page.getByRole('alert')).toHaveText(failureText);
  expect(await page.evaluate(() => localStorage.getItem('tendral-pos:v1:remembered-login'))).toBe(demoUser.username);

  await page.getByLabel('Recordar mi usuario en este equipo').uncheck();
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  expect(await page.evaluate(() => localStorage.getItem('tendral-pos:v1:remembered-login'))).toBeNull();
});

const unreachableText = 'No pudimos conectar con el servicio. Revisa tu conexión e inténtalo de nuevo.';

test('a sign-in that gets no answer says the service could not be reached, never a wrong password', async ({ page }) => {
  await page.goto('/');
  // The answer cut short, by e-mail at the hosted service and by username at the API server.
  await standin.inject({ path: '/auth/v1/token', method: 'POST', drop: true });
  await signIn(page, demoUser.email, demoUser.password);
  await expect(page.getByRole('alert')).toHaveText(unreachableText);
  await standin.inject({ path: '/v1/auth/username-login', method: 'POST', drop: true });
  await signIn(page, demoUser.username, demoUser.password);
  await expect(page.getByRole('alert')).toHaveText(unreachableText);
  // No connection at all.
  await page.route('**/v1/auth/username-login', (route) => route.abort('connectionrefused'));
  await signIn(page, demoUser.username, demoUser.password);
  await expect(page.getByRole('alert')).toHaveText(unreachableText);
  // A plain browser holds no offline grant to offer.
  await expect(page.getByRole('button', { name: 'Trabajar sin conexión' })).toHaveCount(0);

  await page.unroute('**/v1/auth/username-login');
  await signIn(page, demoUser.username, 'no-es-la-clave');
  await expect(page.getByRole('alert')).toHaveText(failureText);
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
});

test('the tab order runs user, password, show-password, remember, submit, then the recovery link', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('textbox', { name: 'USUARIO' }).focus();
  const order: string[] = [];
  for (let step = 0; step < 5; step += 1) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => {
      const element = document.activeElement as HTMLElement;
      const named = element.getAttribute('aria-label') ?? element.getAttribute('name');
      return named ?? (element instanceof HTMLInputElement ? element.type : element.textContent!.trim());
    }));
  }
  expect(order).toEqual(['password', 'Ver contraseña', 'checkbox', 'Abrir caja y empezar →', '¿La olvidaste?']);

  // User, Tab, password, Enter signs in; it does not open the recovery screen.
  await page.getByRole('textbox', { name: 'USUARIO' }).fill(demoUser.username);
  await page.getByRole('textbox', { name: 'USUARIO' }).press('Tab');
  await page.keyboard.type(demoUser.password);
  await page.keyboard.press('Enter');
  await expectWorkspaceOf(page, demoTenant.name);
});

test('a reload within the launch resumes the session, which lives in the window only; a new launch asks for a fresh sign-in', async ({ page, context }) => {
  await page.goto('/');
  await signIn(page, demoUser.email, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  const stored = (await page.evaluate(() => sessionStorage.getItem('tendral-pos:v1:hosted-session')))!;
  const tokens = JSON.parse(stored) as { access_token: string; refresh_token: string };

  await page.reload();
  await expectWorkspaceOf(page, demoTenant.name);
  // Nothing of the session is kept where it would outlive the window.
  const kept = await page.evaluate(() => JSON.stringify({ ...localStorage }));
  expect(kept).not.toContain(tokens.access_token);
  expect(kept).not.toContain(tokens.refresh_token);

  // A new window starts a new launch: its session storage holds no launch flag and no session.
  const relaunched = await context.newPage();
  await relaunched.goto('/');
  await expect(relaunched.getByRole('heading', { name: 'Abre tu caja' })).toBeVisible();
  expect(await relaunched.evaluate(() => sessionStorage.getItem('tendral-pos:v1:hosted-session'))).toBeNull();

  // A session stored in a window that has not signed in during its launch does not let it in, also
  // when the hosted client re-announces it as the hidden window shows again.
  await relaunched.evaluate((session) => sessionStorage.setItem('tendral-pos:v1:hosted-session', session), stored);
  await relaunched.reload();
  await expect(relaunched.getByRole('heading', { name: 'Abre tu caja' })).toBeVisible();
  await relaunched.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await relaunched.waitForTimeout(500);
  await expect(relaunched.getByRole('heading', { name: 'Abre tu caja' })).toBeVisible();
});

test('an owner of two tenants switches between them, and the choice is kept for the launch', async ({ page }) => {
  await page.goto('/');
  await signIn(page, demoOwner.username, demoOwner.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await page.getByLabel('Empresa activa').selectOption({ label: otherTenant.name });
  await expectWorkspaceOf(page, otherTenant.name);
  await page.reload();
  await expectWorkspaceOf(page, otherTenant.name);
});

test('sign-out with the hosted service unreachable still signs out', async ({ page }) => {
  await page.goto('/');
  await signIn(page, demoUser.email, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await page.route('**/auth/v1/logout**', (route) => route.abort('internetdisconnected'));
  await page.getByRole('button', { name: 'Cerrar sesión' }).click();
  await expect(page.getByRole('heading', { name: 'Abre tu caja' })).toBeVisible();
  expect(await page.evaluate(() => sessionStorage.getItem('tendral-pos:v1:hosted-session'))).toBeNull();
});

test('the recovery link from the mailbox leads to a new password and back to the sign-in', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: '¿La olvidaste?' }).click();
  await page.getByLabel('CORREO DE LA CUENTA').fill(` ${demoOwner.email.toUpperCase()} `);
  await page.getByRole('button', { name: /Enviar enlace seguro/ }).click();
  await expect(page.getByRole('status')).toHaveText('Si el correo está registrado, recibirás un enlace seguro para crear una nueva clave.');
  const [mail] = await standin.mailbox(demoOwner.email);
  expect(mail?.link).toBeTruthy();

  await page.goto(mail!.link!);
  await expect(page.getByRole('heading', { name: 'Define tu nueva clave' })).toBeVisible();
  await page.getByLabel('NUEVA CLAVE', { exact: true }).fill('corta');
  await page.getByLabel('CONFIRMAR CLAVE', { exact: true }).fill('corta');
  await page.getByRole('button', { name: /Guardar nueva clave/ }).click();
  await expect(page.getByLabel('NUEVA CLAVE', { exact: true })).toHaveAttribute('aria-invalid', 'true');
  await expect(page.getByLabel('NUEVA CLAVE', { exact: true })).toHaveAccessibleDescription('Usa una clave de al menos 6 caracteres.');
  await page.getByLabel('NUEVA CLAVE', { exact: true }).fill('nueva-clave-2025');
  await page.getByLabel('CONFIRMAR CLAVE', { exact: true }).fill('otra-clave-2025');
  await page.getByRole('button', { name: /Guardar nueva clave/ }).click();
  await expect(page.getByLabel('CONFIRMAR CLAVE', { exact: true })).toHaveAccessibleDescription('Las claves no coinciden.');
  await expect(page.getByLabel('NUEVA CLAVE', { exact: true })).not.toHaveAttribute('aria-invalid');
  await page.getByLabel('NUEVA CLAVE', { exact: true }).fill('nueva-clave-2025');
  await page.getByLabel('CONFIRMAR CLAVE', { exact: true }).fill('nueva-clave-2025');
  await page.getByRole('button', { name: /Guardar nueva clave/ }).click();
  await expect(page.getByRole('heading', { name: 'Abre tu caja' })).toBeVisible();
  expect(new URL(page.url()).search).toBe('');

  await signIn(page, demoOwner.email, demoOwner.password);
  await expect(page.getByRole('alert')).toHaveText(failureText);
  await signIn(page, demoOwner.email, 'nueva-clave-2025');
  await expectWorkspaceOf(page, demoTenant.name);
});
