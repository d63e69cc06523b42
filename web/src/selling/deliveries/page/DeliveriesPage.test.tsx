import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { CommercialBootstrap, InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import { builtInBrandTheme } from '../../../core/theme/builtInBrand';
import type { Product } from '../../../inventory';
import { getSale } from '../../api/getSale';
import type { Customer } from '../../records/customer';
import type { Sale } from '../../records/sale';
import { cancelDeliveryOrder, dispatchDeliveryRoute, loadDeliveries, reopenDeliveryOrder, saveDeliveryOrder } from '../api/deliveriesApi';
import { order, route } from '../logic/deliveryFixtures.testing';
import type { DeliveriesSnapshot } from '../records/deliveriesSnapshot';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { DeliveriesPage } from './DeliveriesPage';

// The page with its reads and writes faked. The customer dialog, the sale document and the batch
// view are other screens: here they only show what the page hands them.
vi.mock('../../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn(), loadInventoryBootstrap: vi.fn() }));
vi.mock('../api/deliveriesApi', () => ({
  loadDeliveries: vi.fn(),
  saveDeliveryOrder: vi.fn(),
  prepareDeliveryOrder: vi.fn(),
  reopenDeliveryOrder: vi.fn(),
  cancelDeliveryOrder: vi.fn(),
  createDeliveryRoute: vi.fn(),
  reorderRouteStops: vi.fn(),
  dispatchDeliveryRoute: vi.fn(),
  recordStopOutcome: vi.fn(),
}));
vi.mock('../../api/getSale', () => ({ getSale: vi.fn() }));
vi.mock('../../customerDialog/CustomerDialog', () => ({
  CustomerDialog: ({ customers, onCreated, onSelect, onClose }: { customers: Customer[]; onCreated(customer: Customer): void; onSelect(customer: Customer): void; onClose(): void }) => (
    <div role="dialog" aria-label="Clientes">
      <button
        type="button"
        onClick={() => {
          const created = { id: 'customer-new', name: 'Pedro Nuevo', documentNumber: '1010', phone: '', address: 'Av 30 # 2-2' } as Customer;
          onCreated(created);
          onSelect?.(created);
          onClose();
        }}
      >
        Crear cliente
      </button>
      {customers.map((customer) => (
        <button
          key={customer.id}
          type="button"
          onClick={() => {
            onSelect(customer);
            onClose();
          }}
        >
          {customer.name}
        </button>
      ))}
    </div>
  ),
}));
vi.mock('../../documents/SavedSaleDocumentDialog', () => ({
  SavedSaleDocumentDialog: ({ sale }: { sale: Sale }) => <div role="dialog" aria-label="Factura">{sale.number}</div>,
}));
vi.mock('../batch/BatchInvoicingView', () => ({
  BatchInvoicingView: ({ orders, onClose }: { orders: DeliveryOrder[]; onClose(): void }) => (
    <section aria-label="Lote">
      {orders.map((batchOrder) => batchOrder.number).join(', ')}
      <button type="button" onClick={onClose}>
        Volver a pedidos
      </button>
    </section>
  ),
}));

const today = bogotaDate();
const tomorrow = bogotaDate(new Date(Date.now() + 86_400_000));

const lucia = { id: 'customer-lucia', name: 'Lucía Restrepo', documentNumber: '43111222', phone: '3001112233', address: 'Cra 7 # 1-2' } as Customer;
const rice: Product = {
  id: 'p-rice',
  name: 'Arroz 500 g',
  reference: 'ARR-500',
  barcode: '',
  taxRate: 0,
  salePriceCop: 1_050,
  stock: 5,
  locationStock: { 'bodega-principal': 5 },
  priceLists: [{ priceListId: 'list-retail', priceCop: 1_050 }],
};
const commercial = {
  branches: [
    { id: 'branch-norte', name: 'Sede Norte' },
    { id: 'branch-1', name: 'Sede Centro', isDefault: true },
  ],
  customers: [lucia],
  billingProfile: {},
  repeatedProductLineBehavior: 'merge',
  invoicePriceRules: [],
} as unknown as CommercialBootstrap;
const inventory = {
  products: [rice],
  groups: [],
  locations: [{ id: 'bodega-principal', name: 'Bodega principal' }],
  priceLists: [{ id: 'list-retail', name: 'Detal', isDefault: true }],
  costsVisible: true,
} as InventoryBootstrap;

const draftToday = order({ id: 'o-1', number: 'PED-1', customerId: lucia.id, customerName: lucia.name, lines: [
  { lineId: 'l-1', productId: rice.id, productName: rice.name, quantity: 2, priceListId: 'list-retail', unitPriceCop: 1_050, discountPercent: 0 },
] });
const draftTomorrow = order({ id: 'o-2', number: 'PED-2', deliveryDate: tomorrow });
const prepared = order({ id: 'o-3', number: 'PED-3', status: 'prepared', packages: [{ number: 1, contents: [] }] });
const invoiced = order({ id: 'o-4', number: 'PED-4', status: 'invoiced', saleId: 'sale-9', saleNumber: 'REM-000201', packages: [
  { number: 1, contents: [] },
  { number: 2, contents: [] },
] });
const snapshot: DeliveriesSnapshot = {
  orders: [draftToday, draftTomorrow, prepared, invoiced].map((held) => ({ ...held, deliveryDate: held === draftTomorrow ? tomorrow : today })),
  routes: [],
};

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

beforeEach(() => {
  vi.mocked(loadCommercialBootstrap).mockReset().mockResolvedValue(commercial);
  vi.mocked(loadInventoryBootstrap).mockReset().mockResolvedValue(inventory);
  vi.mocked(loadDeliveries).mockReset().mockResolvedValue(snapshot);
  for (const write of [saveDeliveryOrder, reopenDeliveryOrder, cancelDeliveryOrder, dispatchDeliveryRoute]) vi.mocked(write).mockReset().mockResolvedValue();
  vi.mocked(getSale).mockReset();
  Element.prototype.scrollIntoView = vi.fn();
});

const onInvoiceOrder = vi.fn();

function renderPage(isActive = true) {
  return render(
    <DeliveriesPage branding={builtInBrandTheme} isActive={isActive} onInvoiceOrder={onInvoiceOrder} onOpenCash={() => undefined} tenantId="tenant-demo" />,
  );
}

/** The orders view; the routes view stays mounted beside it, hidden, and names orders too. */
const ordersView = () => within(screen.getByRole('tabpanel', { name: 'Pedidos' }));

function cardOf(number: string): HTMLElement {
  return ordersView().getByText(new RegExp(`^${number} · `)).closest('li') as HTMLElement;
}

async function chooseCustomer(user: ReturnType<typeof userEvent.setup>) {
  await user.click(screen.getByRole('button', { name: /Buscar o crear cliente/ }));
  await user.click(within(screen.getByRole('dialog', { name: 'Clientes' })).getByRole('button', { name: lucia.name }));
}

/** Search, Enter, then quantity → price → discount with Enter, which adds the line. */
async function addLine(user: ReturnType<typeof userEvent.setup>, search: string, quantity: string, discount: string) {
  await user.type(screen.getByRole('combobox', { name: 'Producto' }), search);
  await user.keyboard('{Enter}');
  await waitFor(() => expect(document.activeElement).toBe(screen.getByLabelText('Cantidad')));
  await user.keyboard(`{Control>}a{/Control}${quantity}{Enter}`);
  expect(document.activeElement).toBe(screen.getByLabelText('Valor unitario'));
  await user.keyboard('{Enter}');
  expect(document.activeElement).toBe(screen.getByLabelText('Descuento %'));
  await user.keyboard(`{Control>}a{/Control}${discount}{Enter}`);
  await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('combobox', { name: 'Producto' })));
}

describe('DeliveriesPage loading', () => {
  it('shows the loading card, then the page; a failure shows as an alert in its place', async () => {
    const commercialLoad = deferred<CommercialBootstrap>();
    vi.mocked(loadCommercialBootstrap).mockReturnValueOnce(commercialLoad.promise);
    const { unmount } = renderPage();
    screen.getByRole('heading', { name: 'Pedidos y rutas' });
    screen.getByText('Cargando pedidos…');
    await act(async () => commercialLoad.resolve(commercial));
    await screen.findByText('Ventas · Entregas');
    unmount();

    vi.mocked(loadDeliveries).mockRejectedValueOnce(new Error('Los permisos cambiaron. Vuelve a consultar.'));
    renderPage();
    expect((await screen.findByRole('alert')).textContent).toContain('Los permisos cambiaron. Vuelve a consultar.');
    expect(screen.queryByText('Cargando pedidos…')).toBeNull();
  });

  it('drops an answer that arrives after the page was hidden and loads again when shown', async () => {
    const late = deferred<DeliveriesSnapshot>();
    vi.mocked(loadDeliveries).mockReturnValueOnce(late.promise);
    const { rerender } = renderPage();
    const props = { branding: builtInBrandTheme, onInvoiceOrder, onOpenCash: () => undefined, tenantId: 'tenant-demo' };
    rerender(<DeliveriesPage {...props} isActive={false} />);
    await act(async () => late.resolve(snapshot));
    expect(screen.queryByText('Ventas · Entregas')).toBeNull();
    rerender(<DeliveriesPage {...props} isActive />);
    await screen.findByText('Ventas · Entregas');
    expect(loadDeliveries).toHaveBeenCalledTimes(2);
  });

  it('reloads the orders when a sale of the tenant is announced', async () => {
    renderPage();
    await screen.findByText(/^PED-3 · /);
    vi.mocked(loadDeliveries).mockResolvedValueOnce({ ...snapshot, orders: snapshot.orders.map((held) => (held.id === 'o-3' ? { ...held, status: 'invoiced', saleNumber: 'REM-000300' } : held)) });
    act(() => publishDataChange('tenant-demo', ['sales']));
    await within(await screen.findByText(/^PED-3 · /).then((text) => text.closest('li') as HTMLElement)).findByText(/Facturado REM-000300/);
  });
});

describe('the order form', () => {
  it('walks a line in with Enter, estimates it exactly and saves the order with the defaults', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    expect((screen.getByLabelText('Sucursal') as HTMLInputElement).value).toBe('branch-1');
    await user.type(screen.getByLabelText('Dirección de entrega'), 'Calle falsa 123');
    await chooseCustomer(user);
    expect((screen.getByLabelText('Dirección de entrega') as HTMLInputElement).value).toBe(lucia.address);
    expect((screen.getByLabelText('Teléfono del cliente') as HTMLInputElement).value).toBe(lucia.phone);
    await addLine(user, 'arroz', '1', '33');
    screen.getByText('Arroz 500 g · 1 × $ 1.050 · Detal');
    screen.getByText('Total estimado $ 704');

    await user.click(screen.getByRole('button', { name: 'Guardar pedido' }));
    await screen.findByText('Pedido guardado. Aún no se ha vendido ni cobrado.');
    expect(saveDeliveryOrder).toHaveBeenCalledWith(
      expect.objectContaining({
        customerId: lucia.id,
        branchId: 'branch-1',
        locationId: 'bodega-principal',
        address: lucia.address,
        city: '',
        deliveryDate: today,
        lines: [expect.objectContaining({ productId: rice.id, quantity: 1, priceListId: 'list-retail', unitPriceCop: 1_050, discountPercent: 33 })],
      }),
      'tenant-demo',
    );
    expect(screen.getByText('Agrega productos con sus cantidades. No se reservará inventario todavía.')).toBeTruthy();
    expect((screen.getByLabelText('Dirección de entrega') as HTMLInputElement).value).toBe('');
  });

  it('keeps a customer created in the dialog among the customers and takes its address', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(screen.getByRole('button', { name: /Buscar o crear cliente/ }));
    await user.click(screen.getByRole('button', { name: 'Crear cliente' }));
    expect((screen.getByLabelText('Dirección de entrega') as HTMLInputElement).value).toBe('Av 30 # 2-2');
    screen.getByRole('button', { name: /Pedro Nuevo · 1010/ });
    await user.click(screen.getByRole('button', { name: /Pedro Nuevo/ }));
    within(screen.getByRole('dialog', { name: 'Clientes' })).getByRole('button', { name: 'Pedro Nuevo' });
  });

  it('titles the customer choice with its whole text, which a narrow column cuts with an ellipsis', async () => {
    const user = userEvent.setup();
    const titleOf = (button: HTMLElement) => button.querySelector('[title]')?.getAttribute('title');
    renderPage();
    await screen.findByText('Ventas · Entregas');
    expect(titleOf(screen.getByRole('button', { name: /Buscar o crear cliente/ }))).toBe('Buscar o crear cliente');
    await chooseCustomer(user);
    const chosen = screen.getByRole('button', { name: new RegExp(`${lucia.name} · `) });
    expect(titleOf(chosen)).toBe(chosen.textContent);
  });

  it('holds the quantity to what the warehouse has left after the form lines', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await addLine(user, 'arroz', '3', '0');
    await user.type(screen.getByRole('combobox', { name: 'Producto' }), 'arroz');
    await user.keyboard('{Enter}');
    const quantity = screen.getByLabelText('Cantidad');
    expect(quantity.getAttribute('max')).toBe('2');
    await user.clear(quantity);
    await user.type(quantity, '3');
    expect((screen.getByRole('button', { name: '+ Agregar' }) as HTMLButtonElement).disabled).toBe(true);
    await user.keyboard('{Enter}{Enter}{Enter}');
    await screen.findByText('Solo hay 2 unidades disponibles de Arroz 500 g en esta bodega.');
    screen.getByText('Arroz 500 g · 3 × $ 1.050 · Detal');
  });

  it('prices the draft by the volume rule at every quantity and list change, replacing a typed price', async () => {
    const user = userEvent.setup();
    const wholesale = { id: 'list-wholesale', name: 'Mayorista' };
    const bulkRice = { ...rice, locationStock: { 'bodega-principal': 50 }, priceLists: [...rice.priceLists, { priceListId: wholesale.id, priceCop: 900 }] };
    vi.mocked(loadInventoryBootstrap).mockResolvedValue({ ...inventory, products: [bulkRice], priceLists: [...inventory.priceLists, wholesale] });
    vi.mocked(loadCommercialBootstrap).mockResolvedValue({
      ...commercial,
      invoicePriceRules: [{ productId: rice.id, sourcePriceListId: 'list-retail', targetPriceListId: wholesale.id, minimumQuantity: 3, active: true }],
    } as CommercialBootstrap);
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.type(screen.getByRole('combobox', { name: 'Producto' }), 'arroz');
    await user.keyboard('{Enter}');
    const price = screen.getByLabelText('Valor unitario') as HTMLInputElement;
    expect(price.value).toBe('1050');
    await user.clear(price);
    await user.type(price, '1000');
    const quantity = screen.getByLabelText('Cantidad');
    await user.clear(quantity);
    await user.type(quantity, '3');
    expect(price.value).toBe('900');
    await user.selectOptions(screen.getByLabelText('Lista de precios'), 'Mayorista');
    expect(price.value).toBe('900');
    await user.selectOptions(screen.getByLabelText('Lista de precios'), 'Detal');
    await user.click(screen.getByRole('button', { name: '+ Agregar' }));
    screen.getByText('Arroz 500 g · 3 × $ 900 · Mayorista');
  });

  it('keeps the order id after a failed save, so the retry saves the same order, and sends one request per click burst', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await chooseCustomer(user);
    await addLine(user, 'arroz', '1', '0');
    const lost = deferred<void>();
    vi.mocked(saveDeliveryOrder).mockReturnValueOnce(lost.promise);
    const save = screen.getByRole('button', { name: 'Guardar pedido' });
    await user.click(save);
    await user.click(save);
    screen.getByRole('button', { name: 'Guardando pedido…' });
    expect(saveDeliveryOrder).toHaveBeenCalledTimes(1);
    await act(async () => lost.reject(new Error('Sin conexión con el servidor.')));
    await screen.findByText('Sin conexión con el servidor.');

    vi.mocked(loadDeliveries).mockRejectedValueOnce(new Error('caído'));
    await user.click(screen.getByRole('button', { name: 'Guardar pedido' }));
    await screen.findByText('Pedido guardado, pero no pudimos actualizar la lista. Vuelve a abrir Pedidos para verlo.');
    const [first, retry] = vi.mocked(saveDeliveryOrder).mock.calls.map(([request]) => request);
    expect(retry.orderId).toBe(first.orderId);
    expect(retry.lines[0].lineId).toBe(first.lines[0].lineId);
  });

  it('edits a draft with its own id, and "Cancelar edición" starts a new order', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(within(cardOf('PED-1')).getByRole('button', { name: 'Editar' }));
    await screen.findByText('Editando PED-1. Guarda para confirmar los cambios.');
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('heading', { name: 'Editar pedido' })));
    await user.clear(screen.getByLabelText('Descuento de Arroz 500 g'));
    await user.type(screen.getByLabelText('Descuento de Arroz 500 g'), '10');
    await user.click(screen.getByRole('button', { name: 'Guardar cambios' }));
    await waitFor(() => expect(saveDeliveryOrder).toHaveBeenCalledTimes(1));
    const [request] = vi.mocked(saveDeliveryOrder).mock.calls[0];
    expect(request.orderId).toBe('o-1');
    expect(request.lines).toEqual([{ ...draftToday.lines[0], discountPercent: 10 }]);

    await user.click(within(cardOf('PED-1')).getByRole('button', { name: 'Editar' }));
    await user.click(screen.getByRole('button', { name: 'Cancelar edición' }));
    screen.getByRole('heading', { name: '¿Qué necesita tu cliente?' });
    expect((screen.getByRole('button', { name: 'Guardar pedido' }) as HTMLButtonElement).disabled).toBe(true);
  });
});

describe('the orders list', () => {
  it('shows today by default; "Ver todos" lifts the filters and "Hoy" puts today back', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    screen.getByRole('heading', { name: 'Pedidos 4 registrados' });
    expect(screen.queryByText(/^PED-2 · /)).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Ver todos' }));
    const listed = ordersView().getAllByText(/^PED-\d · /).map((text) => text.textContent?.slice(0, 5));
    expect(listed).toEqual(['PED-1', 'PED-2', 'PED-3', 'PED-4']);
    await user.click(screen.getByRole('button', { name: 'Hoy' }));
    expect(screen.queryByText(/^PED-2 · /)).toBeNull();
    await user.selectOptions(screen.getByLabelText('Estado'), 'Cancelados');
    screen.getByText('No hay pedidos para estos filtros.');
  });

  it.each([
    ['PED-1', ['Editar', 'Preparar', 'Cancelar PED-1']],
    ['PED-3', ['Volver a editar', 'Facturar pedido', 'Cancelar PED-3']],
    ['PED-4', ['Ver factura', 'Etiqueta 1/2', 'Etiqueta 2/2']],
  ])('offers on %s the actions of its state', async (number, names) => {
    renderPage();
    await screen.findByText('Ventas · Entregas');
    const offered = within(cardOf(number))
      .getAllByRole('button', { hidden: true })
      .map((button) => button.getAttribute('aria-label') ?? button.textContent);
    expect(offered).toEqual(names);
  });

  it('tells an empty tenant to create the first order', async () => {
    vi.mocked(loadDeliveries).mockResolvedValue({ orders: [], routes: [] });
    renderPage();
    await screen.findByText('Todavía no hay pedidos. Crea el primero arriba.');
    expect(screen.queryByText(/Facturar seleccionados/)).toBeNull();
  });

  it('counts the ticked prepared orders, runs the batch, and on its close empties the selection and keeps the filters', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(screen.getByRole('button', { name: 'Ver todos' }));
    const start = screen.getByRole('button', { name: 'Facturar seleccionados (0)' });
    expect((start as HTMLButtonElement).disabled).toBe(true);
    await user.click(screen.getByRole('checkbox', { name: 'Seleccionar PED-3 para facturar en lote' }));
    await user.click(screen.getByRole('button', { name: 'Facturar seleccionados (1)' }));
    expect((screen.getByRole('region', { name: 'Lote' })).textContent).toContain('PED-3');
    await user.click(screen.getByRole('button', { name: 'Volver a pedidos' }));
    await screen.findByRole('button', { name: 'Facturar seleccionados (0)' });
    expect(loadDeliveries).toHaveBeenCalledTimes(2);
    // The filters outlive the batch view: tomorrow's order is still listed.
    screen.getByText(/^PED-2 · /);
  });

  it('hands "Facturar pedido" to the workspace and shows an invoice with "Ver factura"', async () => {
    const user = userEvent.setup();
    vi.mocked(getSale).mockResolvedValue({ sale: { id: 'sale-9', number: 'REM-000201' } as Sale });
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(within(cardOf('PED-3')).getByRole('button', { name: 'Facturar pedido' }));
    expect(onInvoiceOrder).toHaveBeenCalledWith(expect.objectContaining({ id: 'o-3' }));
    await user.click(within(cardOf('PED-4')).getByRole('button', { name: 'Ver factura' }));
    expect((await screen.findByRole('dialog', { name: 'Factura' })).textContent).toContain('REM-000201');
    expect(getSale).toHaveBeenCalledWith('sale-9', 'tenant-demo');
  });
});

describe('writes from the list', () => {
  it('reopens a prepared order once for a double click and starts editing the draft', async () => {
    const user = userEvent.setup();
    const reopened = { ...snapshot, orders: snapshot.orders.map((held) => (held.id === 'o-3' ? { ...held, status: 'draft' as const, packages: [] } : held)) };
    vi.mocked(loadDeliveries).mockResolvedValueOnce(snapshot).mockResolvedValue(reopened);
    const answer = deferred<void>();
    vi.mocked(reopenDeliveryOrder).mockReturnValueOnce(answer.promise);
    renderPage();
    await screen.findByText('Ventas · Entregas');
    const reopen = within(cardOf('PED-3')).getByRole('button', { name: 'Volver a editar' });
    await user.dblClick(reopen);
    await act(async () => answer.resolve());
    await screen.findByText('Pedido listo para editar. Confirma los paquetes nuevamente al terminar.');
    expect(reopenDeliveryOrder).toHaveBeenCalledTimes(1);
    screen.getByRole('heading', { name: 'Editar pedido' });
  });

  it('says so when the reopened order is not a draft in the new list', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(within(cardOf('PED-3')).getByRole('button', { name: 'Volver a editar' }));
    await screen.findByText('No pudimos abrir el pedido para editar. Actualiza la lista.');
    screen.getByRole('heading', { name: '¿Qué necesita tu cliente?' });
  });
});

describe('cancelling an order', () => {
  it('asks in an alert dialog that starts on "Volver", wraps Tab between its two buttons and closes with Escape', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    const opener = within(cardOf('PED-1')).getByRole('button', { name: 'Cancelar PED-1' });
    await user.click(opener);
    const dialog = screen.getByRole('alertdialog', { name: '¿Cancelar PED-1?' });
    const [back, confirm] = within(dialog).getAllByRole('button');
    expect([back.textContent, confirm.textContent]).toEqual(['Volver', 'Sí, cancelar pedido']);
    expect(document.activeElement).toBe(back);
    await user.tab();
    expect(document.activeElement).toBe(confirm);
    await user.tab();
    expect(document.activeElement).toBe(back);
    await user.tab({ shift: true });
    expect(document.activeElement).toBe(confirm);
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(document.activeElement).toBe(opener);
    expect(cancelDeliveryOrder).not.toHaveBeenCalled();
  });

  it('shows a refusal inside the dialog, and on success resets the form that edited the order and unticks it', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(within(cardOf('PED-1')).getByRole('button', { name: 'Editar' }));
    vi.mocked(cancelDeliveryOrder).mockRejectedValueOnce(new Error('Este pedido ya no se puede editar.'));
    await user.click(within(cardOf('PED-1')).getByRole('button', { name: 'Cancelar PED-1' }));
    await user.click(screen.getByRole('button', { name: 'Sí, cancelar pedido' }));
    const dialog = screen.getByRole('alertdialog');
    expect((await within(dialog).findByRole('alert')).textContent).toContain('Este pedido ya no se puede editar.');
    screen.getByRole('heading', { name: 'Editar pedido' });

    await user.click(within(dialog).getByRole('button', { name: 'Sí, cancelar pedido' }));
    await screen.findByText('Pedido cancelado. No se modificaron ventas, dinero ni inventario.');
    expect(screen.queryByRole('alertdialog')).toBeNull();
    screen.getByRole('heading', { name: '¿Qué necesita tu cliente?' });
    expect(cancelDeliveryOrder).toHaveBeenLastCalledWith('o-1', 'tenant-demo');
  });

  it('takes a cancelled order out of the batch selection', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(screen.getByRole('checkbox', { name: 'Seleccionar PED-3 para facturar en lote' }));
    screen.getByRole('button', { name: 'Facturar seleccionados (1)' });
    await user.click(within(cardOf('PED-3')).getByRole('button', { name: 'Cancelar PED-3' }));
    await user.click(screen.getByRole('button', { name: 'Sí, cancelar pedido' }));
    await screen.findByText('Pedido cancelado. No se modificaron ventas, dinero ni inventario.');
    screen.getByRole('button', { name: 'Facturar seleccionados (0)' });
  });
});

describe('the routes tab', () => {
  const plannedRoute = route({ id: 'r-1', number: 'RUT-1', status: 'draft', createdAt: '2026-12-16T10:00:00Z', stops: [{ id: 's-1', orderId: 'o-4', position: 1, outcome: 'pending' }] });
  const withRoute: DeliveriesSnapshot = { ...snapshot, routes: [plannedRoute] };

  async function openRoutes(user: ReturnType<typeof userEvent.setup>) {
    renderPage();
    await screen.findByText('Ventas · Entregas');
    await user.click(screen.getByRole('tab', { name: 'Rutas' }));
  }

  it('switches views as tabs and keeps what the hidden view holds', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByText('Ventas · Entregas');
    const tabs = within(screen.getByRole('tablist', { name: 'Pedidos y rutas' })).getAllByRole('tab');
    expect(tabs.map((tab) => [tab.textContent, tab.getAttribute('aria-selected')])).toEqual([
      ['Pedidos', 'true'],
      ['Rutas', 'false'],
    ]);
    await user.type(screen.getByLabelText('Dirección de entrega'), 'Calle 9');
    await user.click(tabs[1]);
    expect(screen.getByRole('tab', { name: 'Rutas' }).getAttribute('aria-selected')).toBe('true');
    screen.getByRole('form', { name: 'Nueva ruta' });
    expect(screen.queryByRole('tabpanel', { name: 'Pedidos' })).toBeNull();
    await user.keyboard('{ArrowLeft}');
    expect(screen.getByLabelText('Dirección de entrega')).toHaveProperty('value', 'Calle 9');
    expect(screen.queryByRole('tabpanel', { name: 'Rutas' })).toBeNull();
  });

  it('keeps the period and the ticks of the routes view across a batch', async () => {
    const user = userEvent.setup();
    await openRoutes(user);
    await user.type(screen.getByLabelText('Rutas desde'), '01/12/2026');
    await user.click(screen.getByRole('checkbox', { name: /^PED-4 · / }));
    await user.click(screen.getByRole('tab', { name: 'Pedidos' }));
    await user.click(screen.getByRole('checkbox', { name: 'Seleccionar PED-3 para facturar en lote' }));
    await user.click(screen.getByRole('button', { name: 'Facturar seleccionados (1)' }));
    await user.click(within(screen.getByRole('region', { name: 'Lote' })).getByRole('button', { name: 'Volver a pedidos' }));
    await user.click(await screen.findByRole('tab', { name: 'Rutas' }));
    expect(screen.getByLabelText('Rutas desde')).toHaveProperty('value', '01/12/2026');
    expect(screen.getByRole('checkbox', { name: /^PED-4 · / })).toHaveProperty('checked', true);
  });

  it('reads the routes again before the sheet, keeps the message meanwhile and prints the fresh route as "carta"', async () => {
    const user = userEvent.setup();
    vi.mocked(loadDeliveries).mockResolvedValue(withRoute);
    await openRoutes(user);
    await user.click(screen.getByRole('button', { name: 'Despachar ruta' }));
    await screen.findByText('Ruta despachada. Al regresar, registra cada entrega.');

    const fresh = deferred<DeliveriesSnapshot>();
    vi.mocked(loadDeliveries).mockReturnValueOnce(fresh.promise);
    await user.click(screen.getByRole('button', { name: 'Hoja de ruta' }));
    expect(screen.getByRole('button', { name: 'Verificando ruta…' })).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Despachar ruta' })).toHaveProperty('disabled', true);
    screen.getByText('Ruta despachada. Al regresar, registra cada entrega.');

    await act(async () => fresh.resolve({ ...withRoute, routes: [{ ...plannedRoute, driver: 'Marta' }] }));
    const dialog = await screen.findByRole('dialog', { name: 'Vista previa para imprimir' });
    within(dialog).getByRole('button', { name: 'Imprimir carta' });
    expect(within(dialog).getByLabelText('Hoja de ruta RUT-1').textContent).toContain('Marta');
    // The view shows the answer the sheet was checked against.
    screen.getByRole('heading', { name: 'RUT-1 · Marta' });
  });

  it.each([
    { name: 'a stop whose order is gone', answer: () => Promise.resolve({ ...withRoute, orders: snapshot.orders.filter((held) => held.id !== 'o-4') }), text: 'No pudimos verificar todas las entregas. Actualiza la ruta antes de imprimir.' },
    { name: 'a route that vanished', answer: () => Promise.resolve(snapshot), text: 'No pudimos verificar todas las entregas. Actualiza la ruta antes de imprimir.' },
    { name: 'a failed read', answer: () => Promise.reject(new Error('Sin conexión con el servidor.')), text: 'Sin conexión con el servidor.' },
  ])('refuses the sheet for $name', async ({ answer, text }) => {
    const user = userEvent.setup();
    vi.mocked(loadDeliveries).mockResolvedValue(withRoute);
    await openRoutes(user);
    vi.mocked(loadDeliveries).mockImplementationOnce(answer);
    await user.click(screen.getByRole('button', { name: 'Hoja de ruta' }));
    await screen.findByText(text);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
