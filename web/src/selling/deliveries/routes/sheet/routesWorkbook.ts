// The workbook of a period's routes: one row per stop, one per route without stops.
import { downloadXlsxWorkbook } from '../../../../core/spreadsheet/xlsxWriter';
import type { WorkbookCell, WorkbookSheet } from '../../../../core/spreadsheet/workbookSheet';
import { shownQuantity } from '../../logic/shownQuantity';
import type { DeliveryOrder } from '../../records/deliveryOrder';
import type { DeliveryRoute } from '../../records/deliveryRoute';
import { routeStatusLabel, stopOutcomeLabel } from '../logic/routeLabels';
import type { RoutePeriodFilter } from '../logic/routePeriod';
import { stopsInOrder } from '../logic/routeStops';

const columns = [18, 14, 24, 18, 12, 18, 28, 30, 20, 18, 36, 12, 18, 24];
const header = [
  'Ruta',
  'Fecha',
  'Nombre de ruta',
  'Estado de ruta',
  'Parada',
  'Pedido',
  'Cliente',
  'Dirección',
  'Ciudad',
  'Teléfono',
  'Productos y cantidades',
  'Paquetes',
  'Estado de entrega',
  'Novedad',
];

function orderCells(order: DeliveryOrder | undefined): WorkbookCell[] {
  // A stop whose order left the snapshot still gets its row, with the order's cells blank.
  if (!order) return ['', '', '', '', '', '', 0];
  const lines = order.lines.map((line) => `${line.productName} × ${shownQuantity(line.quantity)}`).join('; ');
  return [order.number, order.customerName, order.address, order.city ?? '', order.customerPhone, lines, order.packages.length];
}

function routeRows(route: DeliveryRoute, ordersById: ReadonlyMap<string, DeliveryOrder>): WorkbookCell[][] {
  const routePart = [route.number, route.date, route.driver, routeStatusLabel(route.status)];
  const stops = stopsInOrder(route);
  if (stops.length === 0) return [[...routePart, '', '', '', '', '', '', '', 0, '', '']];
  return stops.map((stop) => [
    ...routePart,
    stop.position,
    ...orderCells(ordersById.get(stop.orderId)),
    stopOutcomeLabel(stop.outcome),
    stop.novelty ?? '',
  ]);
}

/** The sheet "Rutas" of `periodRoutes` (every route of the period, in the period's order). */
export function routesWorkbookSheet(periodRoutes: readonly DeliveryRoute[], orders: readonly DeliveryOrder[]): WorkbookSheet {
  const ordersById = new Map(orders.map((order) => [order.id, order]));
  return { name: 'Rutas', columns, rows: [header, ...periodRoutes.flatMap((route) => routeRows(route, ordersById))] };
}

/** "rutas-" with each end of the period, or "todas" for an end not set. */
export function routesWorkbookBaseName({ from, to }: RoutePeriodFilter): string {
  return `rutas-${from || 'todas'}-${to || 'todas'}`;
}

export function exportRoutesWorkbook(
  periodRoutes: readonly DeliveryRoute[],
  orders: readonly DeliveryOrder[],
  filter: RoutePeriodFilter,
): void {
  downloadXlsxWorkbook(routesWorkbookBaseName(filter), [routesWorkbookSheet(periodRoutes, orders)]);
}
