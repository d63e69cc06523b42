import { readFileSync } from 'node:fs';
import { expect, type Locator, type Page } from '@playwright/test';
import { demoTenantId, fixturePath } from '../support/standin';
import { DeliveriesPage } from './deliveriesPage';

// The "Rutas" view of "Pedidos y rutas" as an operator drives it: the new route form, the route
// selector, the selected route's stops and buttons; and the fixture routes the tests name.

const seededOrderId = (number: number) => `0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f60${String(number).padStart(2, '0')}`;

export const seededRouteOrders = {
  // Not delivered on a completed route, and never on a route: the two offered for a new one.
  offeredAgain: { id: seededOrderId(4), number: 'PED-4' },
  neverRouted: { id: seededOrderId(11), number: 'PED-11' },
} as const;

export const seededRoutes = {
  draft: { number: 'RUT-15', stops: ['PED-5', 'PED-6'] },
  dispatched: { number: 'RUT-14', driver: 'Luis Pérez' },
  withoutStops: { number: 'RUT-16', driver: 'Ruta sin pedidos' },
} as const;

interface FixtureOrder {
  id: string;
  number: string;
  lines: { lineId: string }[];
  packages: { contents: { lineId: string }[] }[];
  sale: { id: string; number: string };
}

/** Invoiced orders made from a seeded one, each with its own ids, numbers and sale. */
export function invoicedOrdersLike(count: number, firstNumber: number): FixtureOrder[] {
  const seed = JSON.parse(readFileSync(fixturePath, 'utf8')) as { tenants: { id: string; deliveryOrders: FixtureOrder[] }[] };
  const model = seed.tenants.find((tenant) => tenant.id === demoTenantId)!.deliveryOrders.find((order) => order.id === seededRouteOrders.offeredAgain.id)!;
  return Array.from({ length: count }, (_, index) => {
    const number = firstNumber + index;
    const order = structuredClone(model);
    const lineIds = new Map(order.lines.map((line) => [line.lineId, crypto.randomUUID()]));
    for (const line of order.lines) line.lineId = lineIds.get(line.lineId)!;
    for (const content of order.packages.flatMap((pack) => pack.contents)) content.lineId = lineIds.get(content.lineId)!;
    return { ...order, id: crypto.randomUUID(), number: `PED-${number}`, sale: { ...order.sale, id: `sale-route-${number}`, number: `REM-9${String(number).padStart(5, '0')}` } };
  });
}

/** A draft route of today whose stops name the given order ids, as the reset control seeds it. */
export function draftRouteOf(number: string, orderIds: readonly string[]) {
  return {
    id: crypto.randomUUID(),
    number,
    dateDaysFromToday: 0,
    driver: 'Ruta de prueba',
    status: 'draft',
    stops: orderIds.map((orderId) => ({ id: crypto.randomUUID(), orderId, outcome: 'pending' })),
  };
}

export class DeliveryRoutesView {
  readonly panel: Locator;
  readonly message: Locator;
  readonly form: Locator;
  readonly selector: Locator;

  constructor(readonly deliveries: DeliveriesPage) {
    this.panel = deliveries.panel;
    this.message = deliveries.message;
    this.form = this.panel.getByRole('form', { name: 'Nueva ruta' });
    this.selector = this.panel.getByRole('group', { name: 'Rutas del período' });
  }

  /** Opens "Pedidos y rutas" and its "Rutas" tab. */
  static async open(page: Page): Promise<DeliveryRoutesView> {
    const deliveries = await DeliveriesPage.open(page);
    const view = new DeliveryRoutesView(deliveries);
    await view.showRoutes();
    return view;
  }

  async showRoutes(): Promise<void> {
    await this.panel.getByRole('tab', { name: 'Rutas', exact: true }).click();
    await expect(this.panel.getByRole('heading', { name: 'Nueva ruta' })).toBeVisible();
  }

  async showOrders(): Promise<void> {
    await this.panel.getByRole('tab', { name: 'Pedidos', exact: true }).click();
    await expect(this.panel.getByRole('heading', { name: '¿Qué necesita tu cliente?' })).toBeVisible();
  }

  candidate(orderNumber: string): Locator {
    return this.form.getByRole('checkbox', { name: new RegExp(`^${orderNumber} · `) });
  }

  async createRoute(driver: string, orderNumbers: readonly string[]): Promise<void> {
    for (const number of orderNumbers) await this.candidate(number).check();
    await this.form.getByLabel('Nombre de ruta o responsable').fill(driver);
    await this.form.getByRole('button', { name: 'Crear ruta' }).click();
    await expect(this.message).toHaveText('Ruta creada. Ordena las paradas, imprime la hoja y despacha.');
  }

  routeButton(number: string): Locator {
    return this.selector.getByRole('button', { name: new RegExp(`^${number} · `) });
  }

  async selectRoute(number: string): Promise<void> {
    await this.routeButton(number).click();
    await expect(this.routeButton(number)).toHaveAttribute('aria-pressed', 'true');
  }

  stops(number: string): Locator {
    return this.panel.getByRole('list', { name: `Entregas de ${number}` }).getByRole('listitem');
  }

  /** The order numbers of the selected route's stops, in the order shown. */
  async stopOrder(number: string): Promise<string[]> {
    const titles = await this.stops(number).locator('strong').allInnerTexts();
    return titles.map((title) => title.split(' · ')[0]!);
  }

  stop(routeNumber: string, orderNumber: string): Locator {
    return this.stops(routeNumber).filter({ hasText: new RegExp(`^${orderNumber} · `) });
  }

  button(name: string): Locator {
    return this.panel.getByRole('button', { name, exact: true });
  }

  async recordOutcome(routeNumber: string, orderNumber: string, outcome: 'Entregado' | 'No entregado', novelty = ''): Promise<void> {
    const stop = this.stop(routeNumber, orderNumber);
    if (novelty) await stop.getByLabel(`Novedad ${orderNumber}`).fill(novelty);
    await stop.getByRole('button', { name: outcome, exact: true }).click();
  }
}
