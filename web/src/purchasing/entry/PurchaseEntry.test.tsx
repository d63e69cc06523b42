import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PurchaseConfirmationDialogProps } from '../confirmation/PurchaseConfirmationDialog';
import type { Purchase, PurchaseRequestContent } from '../records/purchase';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { PurchaseEntry } from './PurchaseEntry';

// The confirmation and the receipt are stood in for: these tests hold what the form hands them.
const confirmation = vi.hoisted(() => ({ props: null as PurchaseConfirmationDialogProps | null }));
vi.mock('../confirmation/PurchaseConfirmationDialog', () => ({
  PurchaseConfirmationDialog: (props: PurchaseConfirmationDialogProps) => {
    confirmation.props = props;
    return <div role="dialog" aria-label="Confirmación" />;
  },
}));
vi.mock('../receipt/PurchaseReceiptDialog', () => ({
  PurchaseReceiptDialog: ({ purchase, onClose }: { purchase: Purchase; onClose(): void }) => (
    <div role="dialog" aria-label={`Comprobante ${purchase.number}`}>
      <button type="button" onClick={onClose}>
        Cerrar comprobante
      </button>
    </div>
  ),
}));
vi.mock('../api/purchasingApi', () => ({ createSupplier: vi.fn(), createPurchase: vi.fn(), loadPurchasingBootstrap: vi.fn() }));

const bootstrap: PurchasingBootstrap = {
  suppliers: [
    { id: 'electricos', name: 'Eléctricos Andes', identificationNumber: '79555444' },
    { id: 'tostadores', name: 'Tostadores del Valle S.A.S.', identificationNumber: '900777222', defaultCreditDays: 15 },
  ],
  products: [
    { id: 'cafe', name: 'Café molido 500 g', reference: 'CAF-500', barcode: '7701234567890', costPriceCop: 14_000 },
    { id: 'cafe-grano', name: 'Café en grano', reference: 'CAF-GR', barcode: null, costPriceCop: 20_000 },
    { id: 'azucar', name: 'Azúcar', reference: 'AZU-1', barcode: '7702', costPriceCop: 3_000 },
  ],
  locations: [
    { id: 'bodega', name: 'Bodega principal' },
    { id: 'auxiliar', name: 'Bodega auxiliar' },
  ],
  paymentMethods: [
    { id: 'transferencia', name: 'Transferencia' },
    { id: 'efectivo', name: 'Efectivo', isDefault: true },
  ],
  recentPurchases: [],
};

const branding = {} as TenantBranding;

function renderEntry({ isActive = true } = {}) {
  const onReload = vi.fn();
  const view = render(<PurchaseEntry bootstrap={bootstrap} branding={branding} isActive={isActive} tenantId="tenant" tenantName="Tienda" onReload={onReload} />);
  return { onReload, view };
}

const productField = () => screen.getByRole('textbox', { name: 'Producto' });
const focused = () => document.activeElement;

async function flushFrame() {
  await act(() => new Promise((resolve) => requestAnimationFrame(() => resolve(undefined))));
}

async function addProduct(user: ReturnType<typeof userEvent.setup>, query: string, quantity: string, cost?: string, vat = false) {
  await user.click(productField());
  await user.type(productField(), `${query}{Enter}`);
  await flushFrame();
  await user.clear(screen.getByRole('spinbutton', { name: 'Cantidad' }));
  await user.type(screen.getByRole('spinbutton', { name: 'Cantidad' }), `${quantity}{Enter}`);
  if (cost !== undefined) {
    await user.clear(screen.getByRole('spinbutton', { name: 'Costo antes de IVA' }));
    await user.type(screen.getByRole('spinbutton', { name: 'Costo antes de IVA' }), cost);
  }
  await user.keyboard('{Enter}');
  if (vat) await user.keyboard(' ');
  await user.keyboard('{Enter}{Enter}');
}

async function fillHeader(user: ReturnType<typeof userEvent.setup>, supplierName = 'Tostadores del Valle S.A.S.') {
  await user.click(screen.getByRole('button', { name: /Proveedor/ }));
  await user.click(screen.getByRole('button', { name: new RegExp(supplierName) }));
  await user.type(screen.getByRole('textbox', { name: 'Factura del proveedor' }), 'FV-100');
}

beforeEach(() => {
  confirmation.props = null;
});

describe('the product search and the Enter walk', () => {
  it('lists matches in catalogue order, walks them round with the arrows and takes the highlighted one with Enter', async () => {
    const user = userEvent.setup();
    renderEntry();
    await user.type(productField(), 'CAF');
    const matches = screen.getAllByRole('button', { name: /Último costo/ });
    expect(matches.map((match) => match.querySelector('strong')!.textContent)).toEqual(['Café molido 500 g', 'Café en grano']);
    expect(matches[0]!.getAttribute('aria-current')).toBe('true');
    await user.keyboard('{ArrowUp}');
    expect(screen.getByRole('button', { name: /Café en grano/ }).getAttribute('aria-current')).toBe('true');
    await user.keyboard('{ArrowDown}');
    expect(screen.getByRole('button', { name: /Café molido/ }).getAttribute('aria-current')).toBe('true');
    await user.keyboard('{ArrowDown}{Enter}');
    expect((productField() as HTMLInputElement).value).toBe('Café en grano');
    expect(screen.getByText('✓ Seleccionado · Enter para continuar')).toBeTruthy();
    expect((screen.getByRole('spinbutton', { name: 'Costo antes de IVA' }) as HTMLInputElement).value).toBe('20000');
    await flushFrame();
    expect(focused()).toBe(screen.getByRole('spinbutton', { name: 'Cantidad' }));
  });

  it.each([
    { query: '7702', taken: 'Azúcar' },
    { query: 'caf-gr', taken: 'Café en grano' },
    { query: '  CAF-GR ', taken: 'Café en grano' },
  ])('Enter on "$query" takes $taken', async ({ query, taken }) => {
    const user = userEvent.setup();
    renderEntry();
    await user.type(productField(), `${query}{Enter}`);
    expect((productField() as HTMLInputElement).value).toBe(taken);
  });

  it('lowers the query without folding accents and says when nothing matches', async () => {
    const user = userEvent.setup();
    renderEntry();
    await user.type(productField(), 'AZÚ');
    expect(screen.getByRole('button', { name: /Azúcar/ })).toBeTruthy();
    await user.clear(productField());
    await user.type(productField(), 'azucar');
    expect(screen.getByText('No encontramos ese producto. Prueba con su nombre o referencia.')).toBeTruthy();
  });

  it('walks Producto → Cantidad → Costo → IVA → + Agregar and adds the line, then returns to Producto', async () => {
    const user = userEvent.setup();
    renderEntry();
    await user.type(productField(), 'CAF-500{Enter}');
    await flushFrame();
    await user.keyboard('{Enter}');
    const cost = screen.getByRole('spinbutton', { name: 'Costo antes de IVA' }) as HTMLInputElement;
    expect(focused()).toBe(cost);
    await user.keyboard('{Enter}');
    expect(focused()).toBe(screen.getByRole('checkbox', { name: 'IVA' }));
    await user.keyboard(' ');
    expect((screen.getByRole('spinbutton', { name: '% IVA' }) as HTMLInputElement).value).toBe('19');
    await user.keyboard('{Enter}');
    expect(focused()).toBe(screen.getByRole('button', { name: '+ Agregar' }));
    await user.keyboard('{Enter}');

    const row = screen.getByRole('row', { name: /Café molido 500 g/ });
    expect(within(row).getByText('19%')).toBeTruthy();
    expect(within(row).getByText('$ 16.660')).toBeTruthy();
    expect(focused()).toBe(productField());
    expect((productField() as HTMLInputElement).value).toBe('');
    expect((screen.getByRole('spinbutton', { name: 'Cantidad' }) as HTMLInputElement).value).toBe('1');
    expect((screen.getByRole('checkbox', { name: 'IVA' }) as HTMLInputElement).checked).toBe(false);
  });

  it('holds back a line with a wrong quantity or cost and says why', async () => {
    const user = userEvent.setup();
    renderEntry();
    await user.type(productField(), 'CAF-500{Enter}');
    const add = screen.getByRole('button', { name: '+ Agregar' }) as HTMLButtonElement;
    expect(add.disabled).toBe(false);
    await user.clear(screen.getByRole('spinbutton', { name: 'Cantidad' }));
    await user.type(screen.getByRole('spinbutton', { name: 'Cantidad' }), '0');
    expect(add.disabled).toBe(true);
    expect(screen.getByRole('alert').textContent).toBe('La cantidad debe ser mayor que cero y el costo debe ser un valor entero no negativo.');
  });

  it('shows how the typed cost moves from the last cost', async () => {
    const user = userEvent.setup();
    renderEntry();
    // Intl writes a no-break space after the sign.
    const box = () => screen.getByRole('group', { name: 'Último costo' }).textContent!.replace(/\s/g, ' ');
    expect(box()).toBe('Último costo$ 0Referencia anterior');
    await user.type(productField(), 'CAF-500{Enter}');
    expect(box()).toContain('Sin cambio');
    const cost = screen.getByRole('spinbutton', { name: 'Costo antes de IVA' });
    await user.clear(cost);
    await user.type(cost, '15500');
    expect(box()).toContain('Subió $ 1.500');
    await user.clear(cost);
    await user.type(cost, '13000');
    expect(box()).toContain('Bajó $ 1.000');
  });
});

describe('the lines and the totals', () => {
  it('merges a product added twice into one line and recomputes the totals on every edit', async () => {
    const user = userEvent.setup();
    renderEntry();
    await addProduct(user, 'CAF-500', '2', '10000', true);
    await addProduct(user, 'AZU-1', '3', '1250');
    await addProduct(user, 'CAF-500', '1', '9000');
    expect(screen.getAllByRole('spinbutton', { name: /^Cantidad de/ })).toHaveLength(2);
    expect((screen.getByRole('spinbutton', { name: 'Cantidad de Café molido 500 g' }) as HTMLInputElement).value).toBe('3');
    expect((screen.getByRole('spinbutton', { name: 'Costo de Café molido 500 g' }) as HTMLInputElement).value).toBe('9000');
    // The second entry of the coffee came without VAT, so the line no longer carries it.
    expect(within(screen.getByRole('row', { name: /Café molido/ })).getByText('No aplica')).toBeTruthy();

    const summary = screen.getByRole('complementary', { name: 'Resumen de la compra' });
    expect(within(summary).getByText('2 productos')).toBeTruthy();
    expect(within(summary).getAllByText('$ 30.750')).toHaveLength(2);

    const quantity = screen.getByRole('spinbutton', { name: 'Cantidad de Azúcar' });
    await user.clear(quantity);
    await user.type(quantity, '0.7');
    // 0.7 × 1.250 = 875 exactly: the subtotal is 27.000 + 875.
    expect(within(summary).getAllByText('$ 27.875')).toHaveLength(2);

    await user.click(screen.getByRole('button', { name: 'Quitar Café molido 500 g' }));
    expect(screen.queryByRole('row', { name: /Café molido/ })).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Quitar Azúcar' }));
    expect(screen.getByText('Abastece tu negocio para seguir vendiendo.')).toBeTruthy();
  });
});

describe('the supplier picker', () => {
  it('filters on name and identification, and offers the creation of a supplier', async () => {
    const user = userEvent.setup();
    renderEntry();
    await user.click(screen.getByRole('button', { name: 'Proveedor Busca o crea un proveedor' }));
    const search = screen.getByRole('searchbox', { name: 'Buscar proveedor' });
    await user.type(search, '  9007 ');
    expect(screen.queryByRole('button', { name: /Eléctricos/ })).toBeNull();
    await user.clear(search);
    await user.type(search, 'ELÉC');
    await user.click(screen.getByRole('button', { name: /Eléctricos Andes/ }));
    expect(screen.getByRole('button', { name: 'Proveedor Eléctricos Andes' })).toBeTruthy();
    expect(screen.queryByRole('searchbox', { name: 'Buscar proveedor' })).toBeNull();

    await user.click(screen.getByRole('button', { name: /Proveedor/ }));
    await user.click(screen.getByRole('button', { name: '+ Crear proveedor' }));
    expect(screen.getByRole('dialog', { name: 'Tu próximo aliado para seguir vendiendo' })).toBeTruthy();
  });
});

describe('opening the confirmation', () => {
  it('asks for what is missing, then opens with one part for the net on the default method', async () => {
    const user = userEvent.setup();
    renderEntry();
    await user.keyboard('{F2}');
    expect(screen.getByRole('status').textContent).toBe('Completa proveedor, factura, bodega y al menos un producto.');
    await fillHeader(user);
    await user.click(screen.getByRole('button', { name: 'Validar compra · F2' }));
    expect(confirmation.props).toBeNull();
    await addProduct(user, 'CAF-500', '2', '10000', true);
    await user.keyboard('{F2}');

    expect(screen.getByRole('status').textContent).toBe('');
    expect(confirmation.props).toMatchObject({
      supplierInvoiceNumber: 'FV-100',
      locationId: 'bodega',
      locationName: 'Bodega principal',
      creditDays: 15,
      totals: { subtotalCop: 20_000, taxCop: 3_800, netCop: 23_800 },
      payments: [{ amountCop: 23_800, paymentType: 'cash', paymentMethodId: 'efectivo' }],
    });
  });

  it('lets the split follow a withholding changed while the confirmation is open', async () => {
    const user = userEvent.setup();
    renderEntry();
    await fillHeader(user);
    await addProduct(user, 'CAF-500', '10', '10000');
    await user.keyboard('{F2}');
    act(() => confirmation.props!.onPaymentsChange([
      { amountCop: 60_000, paymentType: 'cash', paymentMethodId: 'efectivo' },
      { amountCop: 40_000, paymentType: 'credit', creditDays: 15 },
    ]));
    act(() => confirmation.props!.onWithholdingsChange([{ baseCop: 100_000, concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage: 2.5 }]));
    expect(confirmation.props!.totals.netCop).toBe(97_500);
    expect(confirmation.props!.payments.map((part) => part.amountCop)).toEqual([60_000, 37_500]);
  });

  it('is not opened by F2 on a hidden tab or while the new supplier form is open', async () => {
    const user = userEvent.setup();
    const { view } = renderEntry({ isActive: false });
    await user.keyboard('{F2}');
    expect(screen.getByRole('status').textContent).toBe('');
    view.rerender(<PurchaseEntry bootstrap={bootstrap} branding={branding} isActive tenantId="tenant" tenantName="Tienda" onReload={vi.fn()} />);
    await user.click(screen.getByRole('button', { name: /Proveedor/ }));
    await user.click(screen.getByRole('button', { name: '+ Crear proveedor' }));
    await user.keyboard('{F2}');
    expect(screen.getByRole('status').textContent).toBe('');
  });
});

describe('the key of a purchase and what a save leaves', () => {
  const content = (quantity: number): PurchaseRequestContent => ({
    supplierId: 'tostadores',
    supplierInvoiceNumber: 'FV-100',
    invoiceDate: '2026-03-05',
    deliveredAt: '2026-03-05',
    paymentDate: '2026-03-05',
    locationId: 'bodega',
    lines: [{ productId: 'cafe', quantity, taxApplies: false, taxRate: 0, unitCostBeforeTaxCop: 10_000 }],
    paymentType: 'cash',
    paymentMethodId: 'efectivo',
    creditDays: 0,
    withholdings: [],
  });

  const saved = { id: 'p1', number: 'COMP-0005', lines: [] } as unknown as Purchase;

  it('keeps the key for the same content across openings, changes it with the content and renews it after a success', async () => {
    const user = userEvent.setup();
    const { onReload } = renderEntry();
    await fillHeader(user);
    await addProduct(user, 'CAF-500', '2', '10000');
    await user.keyboard('{F2}');
    const first = confirmation.props!.keyFor(content(2));
    act(() => confirmation.props!.onClose());
    await user.keyboard('{F2}');
    expect(confirmation.props!.keyFor(content(2))).toBe(first);
    const changed = confirmation.props!.keyFor(content(3));
    expect(changed).not.toBe(first);
    expect(confirmation.props!.keyFor(content(2))).not.toBe(first);

    const beforeSave = confirmation.props!.keyFor(content(2));
    act(() => confirmation.props!.onSaved(saved));
    expect(onReload).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('dialog', { name: 'Comprobante COMP-0005' })).toBeTruthy();
    expect(screen.queryByRole('dialog', { name: 'Confirmación' })).toBeNull();

    // The supplier, location and dates stay; the lines and the invoice number go.
    expect(screen.getByRole('button', { name: 'Proveedor Tostadores del Valle S.A.S.' })).toBeTruthy();
    expect((screen.getByRole('textbox', { name: 'Factura del proveedor' }) as HTMLInputElement).value).toBe('');
    expect(screen.getByText('Abastece tu negocio para seguir vendiendo.')).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Cerrar comprobante' }));
    await flushFrame();
    expect(focused()).toBe(productField());
    await user.click(screen.getByRole('button', { name: 'Ver comprobante' }));
    expect(screen.getByRole('dialog', { name: 'Comprobante COMP-0005' })).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Cerrar comprobante' }));

    await user.keyboard('{F2}');
    expect(screen.getByRole('status').textContent).toContain('Completa proveedor, factura, bodega y al menos un producto.');
    await user.type(screen.getByRole('textbox', { name: 'Factura del proveedor' }), 'FV-100');
    await addProduct(user, 'CAF-500', '2', '10000');
    await user.keyboard('{F2}');
    expect(confirmation.props!.payments).toHaveLength(1);
    expect(confirmation.props!.withholdings).toEqual([]);
    expect(confirmation.props!.keyFor(content(2))).not.toBe(beforeSave);
  });
});
