import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useCallback, useState } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import { createDeliveryRoute, dispatchDeliveryRoute, loadDeliveries, recordStopOutcome, reorderRouteStops } from '../api/deliveriesApi';
import { order, route } from '../logic/deliveryFixtures.testing';
import { operationFailureText } from '../form/operationFailureText';
import type { DeliveriesSnapshot } from '../records/deliveriesSnapshot';
import type { DeliveryRoute } from '../records/deliveryRoute';
import type { RunDeliveryAction } from '../records/runDeliveryAction';
import { RoutesView } from './RoutesView';
import { useRoutesViewState } from './useRoutesViewState';
import { exportRoutesWorkbook } from './sheet/routesWorkbook';

// The routes view inside a stand-in of the page: one write at a time, then a reload and the success
// text, or the failure's text without a reload. The server is a snapshot the writes leave as it is
// unless a test changes it.
vi.mock('../api/deliveriesApi', () => ({
  loadDeliveries: vi.fn(),
  createDeliveryRoute: vi.fn(),
  reorderRouteStops: vi.fn(),
  dispatchDeliveryRoute: vi.fn(),
  recordStopOutcome: vi.fn(),
}));
vi.mock('./sheet/routesWorkbook', () => ({ exportRoutesWorkbook: vi.fn() }));

const ana = order({ id: 'o-a', number: 'PED-A', status: 'invoiced', customerName: 'Ana Ríos', address: 'Calle 1', city: 'Medellín', customerPhone: '300111' });
const beto = order({ id: 'o-b', number: 'PED-B', status: 'invoiced', customerName: 'Beto Gil', address: 'Calle 2', customerPhone: '300222' });
const carla = order({ id: 'o-c', number: 'PED-C', status: 'invoiced', customerName: 'Carla Paz', address: 'Calle 3' });
const prepared = order({ id: 'o-p', number: 'PED-P', status: 'prepared' });

const stop = (id: string, orderId: string, position: number, outcome = 'pending', novelty?: string) => ({ id, orderId, position, outcome, novelty });

let server: DeliveriesSnapshot;

function Harness({ onRouteSheet = () => undefined }: { onRouteSheet?(routeId: string): void }) {
  const [snapshot, setSnapshot] = useState(server);
  const [message, setMessage] = useState('');
  const [busy, setBusy] = useState(false);
  const state = useRoutesViewState();
  const runDeliveryAction = useCallback<RunDeliveryAction>(async (action, successText) => {
    setBusy(true);
    setMessage('');
    try {
      await action();
      setSnapshot(await loadDeliveries('tenant-demo'));
      setMessage(successText);
      return true;
    } catch (failure) {
      setMessage(operationFailureText(failure));
      return false;
    } finally {
      setBusy(false);
    }
  }, []);
  return (
    <>
      <p role="status">{message}</p>
      <RoutesView
        orders={snapshot.orders}
        routes={snapshot.routes}
        busy={busy}
        runDeliveryAction={runDeliveryAction}
        tenantId="tenant-demo"
        onRouteSheet={onRouteSheet}
        state={state}
      />
    </>
  );
}

function deferred() {
  let resolve!: () => void;
  const promise = new Promise<void>((yes) => {
    resolve = yes;
  });
  return { promise, resolve };
}

const message = () => screen.getByRole('status').textContent;
const selector = () => screen.getByRole('group', { name: 'Rutas del período' });
const routeButtons = () => [...selector().querySelectorAll('button[aria-pressed]')];

beforeEach(() => {
  server = { orders: [ana, beto, carla, prepared], routes: [] };
  vi.mocked(loadDeliveries).mockReset().mockImplementation(async () => server);
  vi.mocked(createDeliveryRoute).mockReset();
  for (const write of [reorderRouteStops, dispatchDeliveryRoute, recordStopOutcome]) vi.mocked(write).mockReset().mockResolvedValue();
  vi.mocked(exportRoutesWorkbook).mockReset();
});

describe('the new route form', () => {
  it('offers the invoiced orders free to go, sends the ticks in ticking order and starts a fresh route after success', async () => {
    const user = userEvent.setup();
    server.routes = [route({ id: 'r-draft', status: 'draft', createdAt: '2026-12-16T10:00:00Z', stops: [stop('s-1', carla.id, 1)] })];
    vi.mocked(createDeliveryRoute).mockImplementation(async (request) => {
      const created = route({ id: request.routeId, status: 'draft', createdAt: '2026-12-16T12:00:00Z', stops: request.orderIds.map((orderId, index) => stop(`n-${index}`, orderId, index + 1)) });
      server = { ...server, routes: [...server.routes, created] };
      return created;
    });
    render(<Harness />);

    const form = screen.getByRole('form', { name: 'Nueva ruta' });
    const boxes = within(form).getAllByRole('checkbox');
    expect(boxes.map((box) => box.closest('label')?.textContent)).toEqual(['PED-A · Ana Ríos · Calle 1', 'PED-B · Beto Gil · Calle 2']);
    // The field writes the day as dd/mm/aaaa.
    expect(within(form).getByLabelText('Fecha')).toHaveProperty('value', bogotaDate().split('-').reverse().join('/'));
    const create = within(form).getByRole('button', { name: 'Crear ruta' });
    expect(create).toHaveProperty('disabled', true);

    await user.type(within(form).getByLabelText('Nombre de ruta o responsable'), 'Ruta norte');
    await user.click(within(form).getByLabelText('PED-B · Beto Gil · Calle 2'));
    await user.click(within(form).getByLabelText('PED-A · Ana Ríos · Calle 1'));
    await user.click(create);

    const [request] = vi.mocked(createDeliveryRoute).mock.calls[0];
    expect(Object.keys(request)).toEqual(['routeId', 'date', 'driver', 'orderIds']);
    expect(request).toMatchObject({ date: bogotaDate(), driver: 'Ruta norte', orderIds: [beto.id, ana.id] });
    expect(message()).toBe('Ruta creada. Ordena las paradas, imprime la hoja y despacha.');
    expect(within(selector()).getByRole('button', { pressed: true }).textContent).toContain(`RUT-${request.routeId}`);
    expect(within(form).getByLabelText('Nombre de ruta o responsable')).toHaveProperty('value', '');
    expect(within(form).getByText('No hay pedidos facturados pendientes de ruta.')).toBeTruthy();

    // The next route of this form is another route (a write's reload brings a new invoiced order).
    server = { ...server, orders: [...server.orders, order({ id: 'o-d', number: 'PED-D', status: 'invoiced', address: 'Calle 4' })] };
    await user.click(screen.getByRole('button', { name: 'Bajar PED-B' }));
    await user.type(within(form).getByLabelText('Nombre de ruta o responsable'), 'Ruta sur');
    await user.click(within(form).getByLabelText(/^PED-D/));
    await user.click(create);
    expect(vi.mocked(createDeliveryRoute).mock.calls[1][0].routeId).not.toBe(request.routeId);
  });

  it('keeps the route id and the ticks after a refusal, so the retry creates the same route', async () => {
    const user = userEvent.setup();
    vi.mocked(createDeliveryRoute).mockRejectedValueOnce(new Error('El pedido PED-A ya está en otra ruta.')).mockResolvedValueOnce(route({ id: 'r-x', createdAt: 'x', stops: [] }));
    render(<Harness />);
    const form = screen.getByRole('form', { name: 'Nueva ruta' });
    await user.type(within(form).getByLabelText('Nombre de ruta o responsable'), 'Ruta norte');
    await user.click(within(form).getByLabelText(/^PED-A/));
    await user.click(within(form).getByRole('button', { name: 'Crear ruta' }));
    expect(message()).toBe('El pedido PED-A ya está en otra ruta.');
    expect(loadDeliveries).not.toHaveBeenCalled();
    expect(within(form).getByLabelText(/^PED-A/)).toHaveProperty('checked', true);

    await user.click(within(form).getByRole('button', { name: 'Crear ruta' }));
    const [first, second] = vi.mocked(createDeliveryRoute).mock.calls.map(([request]) => request);
    expect(second).toEqual(first);
  });
});

describe('the routes of the period', () => {
  const many = (count: number): DeliveryRoute[] =>
    Array.from({ length: count }, (_, index) =>
      route({ id: `r-${index + 1}`, number: `RUT-${String(index + 1).padStart(3, '0')}`, date: `2026-11-${String(index + 1).padStart(2, '0')}`, createdAt: `2026-11-01T00:00:${index}`, stops: [] }),
    );

  it('lists 10, adds 10 per "Ver rutas anteriores" and goes back to 10 when a date changes or is cleared', async () => {
    const user = userEvent.setup();
    server.routes = many(25);
    render(<Harness />);
    const heading = screen.getByRole('heading', { name: /^Rutas/ });
    expect(heading.textContent).toBe('Rutas 25 en el período');
    expect(routeButtons()).toHaveLength(10);
    // Newest first, and the first one is selected when none was chosen.
    expect(within(selector()).getByRole('button', { pressed: true }).textContent).toBe('RUT-025 · 2026-11-25 · Finalizada');

    await user.click(screen.getByRole('button', { name: 'Ver rutas anteriores (15)' }));
    expect(routeButtons()).toHaveLength(20);
    await user.click(screen.getByRole('button', { name: 'Ver rutas anteriores (5)' }));
    expect(routeButtons()).toHaveLength(25);
    expect(screen.queryByRole('button', { name: /Ver rutas anteriores/ })).toBeNull();

    await user.type(screen.getByLabelText('Rutas hasta'), '22/11/2026');
    expect(heading.textContent).toBe('Rutas 22 en el período');
    expect(routeButtons()).toHaveLength(10);
    expect(screen.getByLabelText('Rutas desde')).toHaveProperty('max', '2026-11-22');

    await user.click(screen.getByRole('button', { name: 'Ver rutas anteriores (12)' }));
    await user.click(screen.getByRole('button', { name: 'Limpiar fechas' }));
    expect(screen.getByLabelText('Rutas hasta')).toHaveProperty('value', '');
    expect(routeButtons()).toHaveLength(10);
  });

  it('labels each state, shows the chosen route and exports every route of the period', async () => {
    const user = userEvent.setup();
    server.routes = [
      route({ id: 'r-1', number: 'RUT-1', status: 'draft', createdAt: '2026-12-16T08:00:00Z', stops: [] }),
      route({ id: 'r-2', number: 'RUT-2', status: 'dispatched', createdAt: '2026-12-16T09:00:00Z', driver: 'Marta', stops: [] }),
      route({ id: 'r-3', number: 'RUT-3', status: 'closed_by_office', createdAt: '2026-12-16T07:00:00Z', stops: [] }),
    ];
    render(<Harness />);
    expect(routeButtons().map((button) => button.textContent).sort()).toEqual([
      'RUT-1 · 2026-12-16 · Por salir',
      'RUT-2 · 2026-12-16 · En camino',
      'RUT-3 · 2026-12-16 · Finalizada',
    ]);
    expect(screen.getByRole('heading', { level: 3 }).textContent).toBe('RUT-2 · Marta');
    await user.click(screen.getByRole('button', { name: /^RUT-1 / }));
    expect(screen.getByRole('heading', { level: 3 }).textContent).toBe('RUT-1 · Luis');

    await user.type(screen.getByLabelText('Rutas desde'), '01/12/2026');
    await user.click(screen.getByRole('button', { name: 'Exportar rutas a Excel' }));
    const [periodRoutes, orders, filter] = vi.mocked(exportRoutesWorkbook).mock.calls[0];
    expect(periodRoutes.map((held) => held.id)).toEqual(['r-2', 'r-1', 'r-3']);
    expect(orders).toEqual(server.orders);
    expect(filter).toEqual({ from: '2026-12-01', to: '' });
  });

  it('says when the period has no route, and then offers no export and no route', async () => {
    const user = userEvent.setup();
    server.routes = many(2);
    render(<Harness />);
    await user.type(screen.getByLabelText('Rutas desde'), '01/12/2026');
    screen.getByText('No hay rutas para las fechas seleccionadas.');
    screen.getByText('Elige una ruta para ver sus entregas.');
    expect(screen.getByRole('button', { name: 'Exportar rutas a Excel' })).toHaveProperty('disabled', true);
  });
});

describe('the selected route', () => {
  const draft = route({
    id: 'r-d',
    number: 'RUT-D',
    status: 'draft',
    createdAt: '2026-12-16T10:00:00Z',
    stops: [stop('s-3', carla.id, 3), stop('s-1', ana.id, 1), stop('s-2', beto.id, 2)],
  });

  it('lists the stops by position and sends the whole new order for "↑" and "↓"', async () => {
    const user = userEvent.setup();
    server.routes = [draft];
    render(<Harness />);
    const stops = within(screen.getByRole('list', { name: 'Entregas de RUT-D' })).getAllByRole('listitem');
    expect(stops.map((item) => item.querySelector('strong')?.textContent)).toEqual(['PED-A · Ana Ríos', 'PED-B · Beto Gil', 'PED-C · Carla Paz']);
    expect(stops[0].textContent).toContain('Calle 1, Medellín · 300111');
    expect(stops[1].textContent).toContain('Calle 2 · 300222');
    expect(stops[0].textContent).toContain('Pendiente');
    expect(screen.getByRole('button', { name: 'Subir PED-A' })).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Bajar PED-C' })).toHaveProperty('disabled', true);
    expect(screen.queryByRole('button', { name: 'Entregado' })).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Subir PED-C' }));
    expect(reorderRouteStops).toHaveBeenLastCalledWith('r-d', [ana.id, carla.id, beto.id], 'tenant-demo');
    expect(message()).toBe('Orden actualizado.');
    await user.click(screen.getByRole('button', { name: 'Bajar PED-A' }));
    expect(reorderRouteStops).toHaveBeenLastCalledWith('r-d', [beto.id, ana.id, carla.id], 'tenant-demo');

    await user.click(screen.getByRole('button', { name: 'Despachar ruta' }));
    expect(dispatchDeliveryRoute).toHaveBeenCalledWith('r-d', 'tenant-demo');
    expect(message()).toBe('Ruta despachada. Al regresar, registra cada entrega.');
  });

  it('disables every write button while a write runs', async () => {
    const user = userEvent.setup();
    const held = deferred();
    vi.mocked(reorderRouteStops).mockReturnValueOnce(held.promise);
    server.routes = [draft];
    const onRouteSheet = vi.fn();
    render(<Harness onRouteSheet={onRouteSheet} />);
    await user.click(screen.getByRole('button', { name: 'Bajar PED-A' }));
    const writes = ['Subir PED-B', 'Bajar PED-B', 'Despachar ruta', 'Verificando ruta…'];
    for (const name of writes) expect(screen.getByRole('button', { name })).toHaveProperty('disabled', true);
    await act(async () => held.resolve());
    await user.click(screen.getByRole('button', { name: 'Hoja de ruta' }));
    expect(onRouteSheet).toHaveBeenCalledWith('r-d');
  });

  it('records outcomes of pending stops on a dispatched route with the typed novelty, kept after recording', async () => {
    const user = userEvent.setup();
    server.routes = [
      route({
        id: 'r-go',
        number: 'RUT-GO',
        status: 'dispatched',
        createdAt: '2026-12-16T10:00:00Z',
        stops: [stop('s-1', ana.id, 1, 'delivered', 'Recibió portería'), stop('s-2', beto.id, 2), stop('s-3', carla.id, 3)],
      }),
    ];
    render(<Harness />);
    const stops = within(screen.getByRole('list', { name: 'Entregas de RUT-GO' })).getAllByRole('listitem');
    expect(stops[0].textContent).toContain('Entregado · Recibió portería');
    expect(within(stops[0]).queryByRole('textbox')).toBeNull();
    expect(screen.queryByRole('button', { name: /^(Subir|Bajar)/ })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Despachar ruta' })).toBeNull();

    const novelty = screen.getByRole('textbox', { name: 'Novedad PED-B' });
    expect(novelty).toHaveProperty('maxLength', 500);
    expect(novelty).toHaveProperty('placeholder', 'Novedad opcional');
    await user.type(novelty, 'Dejar con vecina');
    await user.click(within(stops[1]).getByRole('button', { name: 'Entregado' }));
    expect(recordStopOutcome).toHaveBeenLastCalledWith('s-2', 'delivered', 'Dejar con vecina', 'tenant-demo');
    expect(message()).toBe('Entrega registrada. No se ha registrado un pago.');
    expect(screen.getByRole('textbox', { name: 'Novedad PED-B' })).toHaveProperty('value', 'Dejar con vecina');

    await user.click(within(stops[2]).getByRole('button', { name: 'No entregado' }));
    expect(recordStopOutcome).toHaveBeenLastCalledWith('s-3', 'not_delivered', '', 'tenant-demo');
    expect(message()).toBe('Pedido no entregado. Su factura permanece vigente.');
  });
});
