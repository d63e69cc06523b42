import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCashStatus } from '../core/offline/cachedReads';
import { createSale } from '../core/offline/offlineWrites';
import { builtInBrandTheme } from '../core/theme/builtInBrand';
import type { SaleCommercialData, SaleInventoryData } from './api/saleReferenceData';
import { loadSaleCommercialData, loadSaleInventoryData } from './api/saleReferenceData';
import { InvoicePage, type InvoicePageProps } from './InvoicePage';
import { bodega, gaseosa, general, priceLists } from './logic/saleFixtures.testing';
import type { Customer } from './records/customer';
import type { DeliveryOrder } from './records/deliveryOrder';
import type { Sale } from './records/sale';

// The sale screen embedded to invoice a prepared delivery order, with its data and writes faked.
vi.mock('./api/saleReferenceData', () => ({
  loadSaleCommercialData: vi.fn(),
  loadSaleInventoryData: vi.fn(),
  withLegacyCustomers: vi.fn(async (_tenantId: string, customers: Customer[]) => customers),
}));
vi.mock('../core/offline/cachedReads', () => ({ loadCashStatus: vi.fn() }));
vi.mock('../core/offline/offlineWrites', () => ({ createSale: vi.fn() }));
vi.mock('./returns/returnsApi', () => ({ listCustomerCreditNotes: vi.fn(async () => ({ creditNotes: [] })) }));
vi.mock('../cash', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../cash')>()),
  loadCustomerAdvanceBalance: vi.fn(async () => ({ balanceCop: 0 })),
}));
vi.mock('./documents/SaleDocumentPreview', () => ({
  SaleDocumentPreview: ({ sale, onClose }: { sale: Sale; onClose(): void }) => (
    <div role="dialog" aria-label="Documento">
      {sale.number}
      <button type="button" onClick={onClose}>
        Cerrar documento
      </button>
    </div>
  ),
}));

function customer(id: string, name: string, documentNumber: string): Customer {
  return { id, name, documentNumber, phone: '', email: '', address: '', city: '', country: '', outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0 };
}

const commercial = {
  branches: [
    { id: 'branch-centro', name: 'Sede Centro', isDefault: true },
    { id: 'branch-norte', name: 'Sede Norte' },
  ],
  sellers: [{ id: 'seller-1', name: 'Camila' }],
  paymentMethods: [{ id: 'pm-efectivo', name: 'Efectivo', isDefault: true }],
  customers: [customer('customer-final', 'Consumidor final', '222222222222'), customer('customer-andres', 'Andrés Mejía', '80012345')],
  billingProfile: {},
  repeatedProductLineBehavior: 'merge',
  invoicePriceRules: [],
} as unknown as SaleCommercialData;

const inventory = {
  products: [gaseosa],
  groups: [],
  locations: [
    { id: 'bodega-norte', name: 'Bodega Norte', isDefault: true },
    { id: bodega, name: 'Bodega Principal' },
  ],
  priceLists,
  costsVisible: true,
} as unknown as SaleInventoryData;

const order: DeliveryOrder = {
  id: 'order-7',
  number: 'P-7',
  customerId: 'customer-andres',
  branchId: 'branch-norte',
  locationId: bodega,
  notes: 'Entregar en portería',
  lines: [{ lineId: 'order-line-1', productId: gaseosa.id, priceListId: general, quantity: 4, unitPriceCop: 2_800, discountPercent: 0 }],
};

const savedSale = { id: 'sale-1', number: 'REM-1' } as Sale;

function renderPage(props: Partial<InvoicePageProps> = {}) {
  return render(<InvoicePage branding={builtInBrandTheme} isActive tenantId="tenant-demo" orderToInvoice={order} {...props} />);
}

beforeEach(() => {
  vi.mocked(loadSaleCommercialData).mockResolvedValue(commercial);
  vi.mocked(loadSaleInventoryData).mockResolvedValue(inventory);
  vi.mocked(loadCashStatus).mockRejectedValue(new Error('sin caja'));
  vi.mocked(createSale).mockReset();
});

describe('invoicing a delivery order', () => {
  it('loads the order as prepared, locks its place and lines, and reports the saved sale to the embedding page', async () => {
    const onOrderInvoiced = vi.fn();
    const onOrderInvoiceBusy = vi.fn();
    vi.mocked(createSale).mockResolvedValue({ sale: savedSale });
    renderPage({ onOrderInvoiced, onOrderInvoiceBusy });

    // Good news, told as a notice rather than an alert.
    const ready = await screen.findByText('Pedido P-7 listo para facturar. Revisa el total y elige cómo se pagó.');
    expect(ready.getAttribute('role')).toBe('status');
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByText('Pedido P-7').className).toContain('page-kicker');
    expect(screen.getByText('Productos preparados. Elige el medio de pago y confirma la factura.')).toBeTruthy();
    expect(screen.getByLabelText('Sucursal')).toHaveProperty('value', 'branch-norte');
    expect(screen.getByLabelText('Sucursal')).toHaveProperty('disabled', true);
    expect(screen.getByLabelText('Bodega')).toHaveProperty('value', bodega);
    expect(screen.getByLabelText('Bodega')).toHaveProperty('disabled', true);
    expect(within(screen.getByRole('group', { name: 'Cliente' })).getByRole('button')).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: /Andrés Mejía/ })).toBeTruthy();
    expect(screen.queryByRole('combobox', { name: 'Producto' })).toBeNull();
    expect(screen.getByRole('spinbutton', { name: 'Cantidad de Gaseosa 400 ml' })).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Quitar Gaseosa 400 ml' })).toHaveProperty('disabled', true);

    await userEvent.click(screen.getByRole('button', { name: 'Validar factura · F2' }));
    const dialog = screen.getByRole('dialog', { name: 'Validar factura' });
    // The embedding page lays the dialogs of an order's sale out with a fixed head and foot.
    expect(dialog.querySelector('[data-order-invoice="true"]')).not.toBeNull();
    expect(within(dialog).getByLabelText('Observaciones')).toHaveProperty('value', 'Pedido P-7 · Entregar en portería');
    await userEvent.click(within(dialog).getByRole('button', { name: 'Guardar venta y preparar · F2' }));

    await screen.findByRole('dialog', { name: 'Documento' });
    expect(createSale).toHaveBeenCalledWith(
      expect.objectContaining({ orderId: 'order-7', customerId: 'customer-andres', branchId: 'branch-norte', locationId: bodega, notes: 'Pedido P-7 · Entregar en portería' }),
      'tenant-demo',
    );
    expect(onOrderInvoiced).toHaveBeenCalledWith(savedSale);
    expect(onOrderInvoiceBusy.mock.calls).toEqual([[true], [false]]);
    expect(screen.getByText('¡Venta REM-1 guardada! Gran trabajo: una venta más que impulsa el negocio.')).toBeTruthy();
    expect(screen.getByText('La venta está lista para empezar')).toBeTruthy();
    await waitFor(() => expect(loadSaleInventoryData).toHaveBeenLastCalledWith('tenant-demo', { force: true }));
  });

  it('lets the deliveries page change the customer when it allows it', async () => {
    renderPage({ allowOrderCustomerChange: true });
    await screen.findByText(/listo para facturar/);
    expect(within(screen.getByRole('group', { name: 'Cliente' })).getByRole('button')).toHaveProperty('disabled', false);
  });

  it.each([
    ['its customer was deleted', { ...order, customerId: 'customer-gone' }],
    ['a product is gone', { ...order, lines: [{ ...order.lines[0]!, productId: 'product-gone' }] }],
    ['a price list is gone', { ...order, lines: [{ ...order.lines[0]!, priceListId: 'list-gone' }] }],
  ])('loads nothing when %s', async (_case, changed) => {
    renderPage({ orderToInvoice: changed });
    expect(await screen.findByText('Este pedido cambió de cliente o productos. Revísalo antes de facturarlo.')).toBeTruthy();
    expect(screen.getByText('La venta está lista para empezar')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Validar factura · F2' })).toHaveProperty('disabled', true);
  });

  it('hands a failed save to the embedding page and keeps the dialog for another attempt', async () => {
    const onOrderInvoiceError = vi.fn();
    vi.mocked(createSale).mockRejectedValue(new Error('Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.'));
    renderPage({ onOrderInvoiceError });
    await screen.findByText(/listo para facturar/);
    await userEvent.click(screen.getByRole('button', { name: 'Validar factura · F2' }));
    const dialog = screen.getByRole('dialog', { name: 'Validar factura' });
    await userEvent.click(within(dialog).getByRole('button', { name: 'Guardar venta y preparar · F2' }));
    expect((await within(dialog).findByRole('alert')).textContent).toContain('Conéctate para facturar este pedido.');
    expect(onOrderInvoiceError).toHaveBeenCalledWith('Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.');
    expect(screen.getByRole('spinbutton', { name: 'Cantidad de Gaseosa 400 ml' })).toBeTruthy();
  });
});
