import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { read, utils } from 'xlsx';
import { keepPagesAsPrinted, printToPdf } from '../support/printedPdf';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { DeliveryRoutesView, draftRouteOf, invoicedOrdersLike, seededRouteOrders, seededRoutes } from './deliveryRoutesPage';

// Delivery routes against the stand-in: planned from invoiced orders, reordered, printed after a
// check against fresh data, dispatched, closed stop by stop and exported to a workbook.

let folder = '';
test.beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), 'tendral-delivery-routes-'));
});
test.afterAll(() => {
  rmSync(folder, { recursive: true, force: true });
});

const bogotaDay = (daysFromToday: number) => new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' }).format(Date.now() + daysFromToday * 86_400_000);

interface HeldRoute {
  id: string;
  number: string;
  status: string;
  stops: { orderId: string; position: number }[];
}

async function heldRoute(number: string): Promise<HeldRoute> {
  const held = (await standin.tenant(demoTenantId)) as unknown as { deliveryRoutes: HeldRoute[] };
  return held.deliveryRoutes.find((route) => route.number === number)!;
}

async function openRoutes(page: Page, signedIn: (user: typeof demoOwner) => Promise<void>): Promise<DeliveryRoutesView> {
  await signedIn(demoOwner);
  return DeliveryRoutesView.open(page);
}

test('orders ticked B then A make a route in that order, and a stop moves up', async ({ page, signedIn }) => {
  await standin.reset();
  const routes = await openRoutes(page, signedIn);
  const { offeredAgain: a, neverRouted: b } = seededRouteOrders;
  const bodies: Record<string, unknown>[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === '/v1/deliveries/routes') bodies.push(request.postDataJSON() as Record<string, unknown>);
  });
  // Only the orders free to go are offered: the one not delivered on a finished route, and one never routed.
  await expect(routes.form.getByRole('checkbox')).toHaveCount(2);

  await routes.createRoute('Ruta centro', [b.number, a.number]);
  expect(bodies).toHaveLength(1);
  expect(Object.keys(bodies[0]!)).toEqual(['routeId', 'date', 'driver', 'orderIds']);
  expect(bodies[0]).toMatchObject({ date: bogotaDay(0), driver: 'Ruta centro', orderIds: [b.id, a.id] });
  const created = await heldRoute('RUT-17');
  expect(created.id).toBe(bodies[0]!.routeId);
  await expect(routes.routeButton('RUT-17')).toHaveAttribute('aria-pressed', 'true');
  await expect(routes.form.getByRole('checkbox')).toHaveCount(0);
  expect(await routes.stopOrder('RUT-17')).toEqual([b.number, a.number]);
  await expect(routes.panel.getByRole('button', { name: `Subir ${b.number}` })).toBeDisabled();
  await expect(routes.panel.getByRole('button', { name: `Bajar ${a.number}` })).toBeDisabled();

  await routes.panel.getByRole('button', { name: `Subir ${a.number}` }).click();
  await expect(routes.message).toHaveText('Orden actualizado.');
  await expect.poll(() => routes.stopOrder('RUT-17')).toEqual([a.number, b.number]);
  expect((await heldRoute('RUT-17')).stops.map((stop) => [stop.position, stop.orderId])).toEqual([
    [1, a.id],
    [2, b.id],
  ]);
});

test('a dispatched route closes stop by stop, and its undelivered order is offered again', async ({ page, signedIn }) => {
  await standin.reset();
  const routes = await openRoutes(page, signedIn);
  const { number, stops: [first, second] } = seededRoutes.draft;
  await routes.selectRoute(number);
  await routes.button('Despachar ruta').click();
  await expect(routes.message).toHaveText('Ruta despachada. Al regresar, registra cada entrega.');
  await expect(routes.routeButton(number)).toContainText('En camino');
  await expect(routes.panel.getByRole('button', { name: `Subir ${second}` })).toHaveCount(0);

  await routes.recordOutcome(number, first, 'Entregado', 'Recibió el vecino.');
  await expect(routes.message).toHaveText('Entrega registrada. No se ha registrado un pago.');
  await expect(routes.stop(number, first)).toContainText('Entregado · Recibió el vecino.');
  await expect(routes.stop(number, first).getByRole('button')).toHaveCount(0);
  await routes.recordOutcome(number, second, 'No entregado');
  await expect(routes.message).toHaveText('Pedido no entregado. Su factura permanece vigente.');
  await expect(routes.routeButton(number)).toContainText('Finalizada');
  expect((await heldRoute(number)).status).toBe('completed');
  await expect(routes.candidate(second)).toBeVisible();
  await expect(routes.candidate(first)).toHaveCount(0);

  await routes.showOrders();
  await routes.deliveries.showAllOrders();
  await expect(routes.deliveries.card(second)).toContainText(' · No entregado; pendiente de nueva ruta');
});

test('the sheet of a 40-stop route prints on several pages, each with the header row', async ({ page, signedIn }) => {
  const orders = invoicedOrdersLike(40, 100);
  const route = draftRouteOf('RUT-50', orders.map((order) => order.id));
  await standin.reset({ deliveries: { tenantId: demoTenantId, orders, routes: [route] } });
  await keepPagesAsPrinted(page);
  const routes = await openRoutes(page, signedIn);
  await routes.selectRoute('RUT-50');
  await routes.button('Hoja de ruta').click();
  const preview = page.getByRole('dialog', { name: 'Vista previa para imprimir' });
  await expect(preview.getByRole('row')).toHaveCount(41);
  await preview.getByRole('button', { name: 'Imprimir carta' }).click();
  const printed = await printToPdf(page, join(folder, 'route-sheet.pdf'));
  expect(printed.pages).toBeGreaterThan(1);
  const pages = printed.text.split('\f').filter((text) => text.trim() !== '');
  expect(pages).toHaveLength(printed.pages);
  for (const text of pages) expect(text).toMatch(/#\s+Cliente\s+Dirección \/ Ciudad \/\s+Paquetes\s+Cobro\s+Total\s+Estado\s+Novedad/);
  // Every stop has its row, whole on one page: its order and sale numbers print on the same page.
  const pageOf = (text: string) => pages.findIndex((page) => page.includes(text));
  for (const order of orders) {
    expect(pageOf(order.number), order.number).toBeGreaterThanOrEqual(0);
    expect(pageOf(order.sale.number), order.number).toBe(pageOf(order.number));
  }
  expect(printed.text).not.toContain('Nueva ruta');
});

test('a route whose stop names a missing order refuses to print', async ({ page, signedIn }) => {
  const route = draftRouteOf('RUT-51', [seededRouteOrders.offeredAgain.id, crypto.randomUUID()]);
  await standin.reset({ deliveries: { tenantId: demoTenantId, routes: [route] } });
  const routes = await openRoutes(page, signedIn);
  await routes.selectRoute('RUT-51');
  await routes.button('Hoja de ruta').click();
  await expect(routes.message).toHaveText('No pudimos verificar todas las entregas. Actualiza la ruta antes de imprimir.');
  await expect(page.getByRole('dialog', { name: 'Vista previa para imprimir' })).toHaveCount(0);
});

test('"Exportar rutas a Excel" downloads every route of the period in the sheet "Rutas"', async ({ page, signedIn }) => {
  await standin.reset();
  const routes = await openRoutes(page, signedIn);
  const [download] = await Promise.all([page.waitForEvent('download'), routes.button('Exportar rutas a Excel').click()]);
  expect(download.suggestedFilename()).toBe('rutas-todas-todas.xlsx');
  const file = join(folder, download.suggestedFilename());
  await download.saveAs(file);
  const book = read(readFileSync(file));
  expect(book.SheetNames).toEqual(['Rutas']);
  const rows = utils.sheet_to_json<string[]>(book.Sheets.Rutas!, { header: 1, raw: false, defval: '' });
  expect(rows[0]).toEqual([
    'Ruta', 'Fecha', 'Nombre de ruta', 'Estado de ruta', 'Parada', 'Pedido', 'Cliente', 'Dirección', 'Ciudad', 'Teléfono',
    'Productos y cantidades', 'Paquetes', 'Estado de entrega', 'Novedad',
  ]);
  const { dispatched, withoutStops } = seededRoutes;
  expect(rows).toContainEqual([
    dispatched.number, bogotaDay(0), dispatched.driver, 'En camino', '2', 'PED-9', 'Lucía Restrepo', 'Calle 10 # 5-20', 'Bogotá', '3001234567',
    'Arroz 500 g × 4', '1', 'Entregado', 'Recibió la dueña.',
  ]);
  expect(rows).toContainEqual([withoutStops.number, bogotaDay(2), withoutStops.driver, 'Por salir', '', '', '', '', '', '', '', '0', '', '']);
  // Every route of the period, not only the ten listed: 18 stops and the route without stops.
  expect(rows).toHaveLength(1 + 18 + 1);
});
