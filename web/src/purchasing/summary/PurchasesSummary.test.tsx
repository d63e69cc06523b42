import { fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { Purchase } from '../records/purchase';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { savedPurchase } from '../receipt/purchaseFixtures.testing';
import { listPurchases, purchaseListPath, type PurchaseList } from './purchasesApi';
import { PurchasesSummary } from './PurchasesSummary';

vi.mock('./purchasesApi', async (importOriginal) => ({ ...(await importOriginal<object>()), listPurchases: vi.fn() }));
vi.mock('../../core/spreadsheet/xlsxWriter', () => ({ downloadXlsxWorkbook: vi.fn() }));
vi.mock('../logic/purchaseText', async (importOriginal) => ({ ...(await importOriginal<object>()), todayInBogota: () => '2026-12-16' }));
// The receipt has its own tests; here it only shows which purchase it was opened for.
vi.mock('../receipt/PurchaseReceiptDialog', () => ({
  PurchaseReceiptDialog: ({ purchase }: { purchase: Purchase }) => <p role="dialog">Recibo de {purchase.number}</p>,
}));
const list = vi.mocked(listPurchases);

const bootstrap: PurchasingBootstrap = {
  suppliers: [
    { id: 'supplier-tostadores', name: 'Tostadores del Valle S.A.S.', identificationNumber: '900111222' },
    { id: 'supplier-lacteos', name: 'Lácteos La Pradera', identificationNumber: '900333444' },
  ],
  products: [],
  locations: [],
  paymentMethods: [],
  recentPurchases: [],
};

const creditPurchase: Purchase = {
  ...savedPurchase,
  id: 'purchase-credit',
  number: 'COMP-0002',
  invoiceDate: '2026-12-03',
  supplierName: 'Lácteos La Pradera',
  supplierInvoiceNumber: 'LP-301',
  status: 'partially_returned',
  grossTotalCop: 119_000,
  taxCop: 19_000,
  totalWithholdingCop: 0,
  netPayableCop: 119_000,
  withholdings: [],
};
const lastMonth: Purchase = { ...savedPurchase, id: 'purchase-old', number: 'COMP-0001', invoiceDate: '2026-11-30' };

const answer = (purchases: Purchase[]): PurchaseList => ({ purchases });

function deferred() {
  let resolve!: (value: PurchaseList) => void;
  const promise = new Promise<PurchaseList>((settle) => (resolve = settle));
  return { promise, resolve };
}

function summary(isDirection = true) {
  return render(<PurchasesSummary bootstrap={bootstrap} branding={{} as TenantBranding} isDirection={isDirection} tenantId="tenant-1" tenantName="Tienda La 14" />);
}

// Intl writes a no-break space after the peso sign.
const figure = (name: string) => screen.getByText(name, { selector: 'dt' }).nextElementSibling?.textContent?.replace(/\s/g, ' ');
const rowNumbers = () => screen.queryAllByRole('button', { name: /→$/ }).map((button) => button.textContent);

beforeEach(() => {
  list.mockReset();
  vi.mocked(downloadXlsxWorkbook).mockReset();
});

describe('the purchases summary', () => {
  it('asks for the month so far and lists only its purchases, with figures that add up the list', async () => {
    list.mockResolvedValue(answer([savedPurchase, creditPurchase, lastMonth]));
    summary();
    expect(await screen.findByRole('button', { name: 'COMP-0004 →' })).toBeTruthy();
    expect(list).toHaveBeenCalledWith('tenant-1', { from: '2026-12-01', supplierId: '', to: '2026-12-16' }, expect.any(AbortSignal));
    expect(screen.getByText('Del 2026-12-01 al 2026-12-16')).toBeTruthy();
    expect(rowNumbers()).toEqual(['COMP-0004 →', 'COMP-0002 →']);
    expect(figure('Total comprado')).toBe('$ 148.738');
    expect(figure('IVA')).toBe('$ 22.988');
    expect(figure('Retenciones')).toBe('$ 644');
    expect(figure('Compras')).toBe('2');
    const chip = screen.getByText('Devolución parcial');
    expect(chip.classList.contains('partially_returned')).toBe(true);
    // Only the purchase with withholdings gets its review below the list.
    expect(screen.getByText('Revisar retenciones · COMP-0004')).toBeTruthy();
    expect(screen.queryByText('Revisar retenciones · COMP-0002')).toBeNull();
  });

  it('takes the list the frame sent with its bootstrap, and asks the server once a filter or the bootstrap changed', async () => {
    const user = userEvent.setup();
    const sentAhead = { path: purchaseListPath({ from: '2026-12-01', to: '2026-12-16' }), answer: Promise.resolve(answer([savedPurchase])) };
    list.mockResolvedValue(answer([creditPurchase]));
    const props = { branding: {} as TenantBranding, isDirection: true, tenantId: 'tenant-1', tenantName: 'Tienda La 14', firstRead: sentAhead };
    const view = render(<PurchasesSummary bootstrap={bootstrap} {...props} />);
    expect(await screen.findByRole('button', { name: 'COMP-0004 →' })).toBeTruthy();
    expect(list).not.toHaveBeenCalled();

    // Another supplier and back to all: the starting filters again, but not the starting list.
    const supplier = screen.getByRole('combobox', { name: 'Proveedor' });
    await user.selectOptions(supplier, 'supplier-lacteos');
    await user.selectOptions(supplier, '');
    expect(await screen.findByRole('button', { name: 'COMP-0002 →' })).toBeTruthy();
    expect(list).toHaveBeenCalledTimes(2);

    view.unmount();
    list.mockClear();
    const fresh = render(<PurchasesSummary bootstrap={bootstrap} {...props} />);
    await screen.findByRole('button', { name: 'COMP-0004 →' });
    fresh.rerender(<PurchasesSummary bootstrap={{ ...bootstrap }} {...props} />);
    expect(await screen.findByRole('button', { name: 'COMP-0002 →' })).toBeTruthy();
    expect(list).toHaveBeenCalledTimes(1);
  });

  it('drops an answer that arrives after a newer request started', async () => {
    const user = userEvent.setup();
    const first = deferred();
    const second = deferred();
    list.mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise);
    summary();
    await user.selectOptions(screen.getByRole('combobox', { name: 'Proveedor' }), 'supplier-lacteos');
    expect(list).toHaveBeenLastCalledWith('tenant-1', { from: '2026-12-01', supplierId: 'supplier-lacteos', to: '2026-12-16' }, expect.any(AbortSignal));
    second.resolve(answer([creditPurchase]));
    expect(await screen.findByRole('button', { name: 'COMP-0002 →' })).toBeTruthy();
    first.resolve(answer([savedPurchase]));
    await new Promise((settle) => setTimeout(settle, 0));
    expect(rowNumbers()).toEqual(['COMP-0002 →']);
  });

  it('says the period is empty and offers no download', async () => {
    list.mockResolvedValue(answer([lastMonth]));
    summary();
    expect(await screen.findByText('No hay compras en este periodo.')).toBeTruthy();
    expect(screen.getByText('Cambia las fechas o el proveedor para consultar otro momento.')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Descargar Excel' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it.each([
    { failure: new Error('Sin conexión con el servidor.'), shown: 'Sin conexión con el servidor.' },
    { failure: new Error(''), shown: 'No pudimos cargar las compras.' },
  ])('a failed reload shows "$shown" and keeps the list', async ({ failure, shown }) => {
    const user = userEvent.setup();
    list.mockResolvedValueOnce(answer([savedPurchase])).mockRejectedValueOnce(failure);
    summary();
    await screen.findByRole('button', { name: 'COMP-0004 →' });
    await user.selectOptions(screen.getByRole('combobox', { name: 'Proveedor' }), 'supplier-tostadores');
    expect((await screen.findByRole('alert')).textContent).toBe(shown);
    expect(rowNumbers()).toEqual(['COMP-0004 →']);
    expect(screen.queryByText('No hay compras en este periodo.')).toBeNull();
  });

  it('opens the receipt of a listed purchase and downloads the period as listed', async () => {
    const user = userEvent.setup();
    list.mockResolvedValue(answer([savedPurchase, lastMonth]));
    summary();
    await user.click(await screen.findByRole('button', { name: 'COMP-0004 →' }));
    expect(screen.getByRole('dialog').textContent).toBe('Recibo de COMP-0004');
    await user.click(screen.getByRole('button', { name: 'Descargar Excel' }));
    const [name, sheets] = vi.mocked(downloadXlsxWorkbook).mock.calls[0]!;
    expect(name).toBe('resumen-compras-2026-12-01-2026-12-16');
    expect(sheets.map((sheet) => [sheet.name, sheet.rows.length])).toEqual([
      ['Compras', 2],
      ['Productos comprados', 4],
    ]);
  });

  it('asks again with the new period when a date changes', async () => {
    list.mockResolvedValue(answer([savedPurchase]));
    summary();
    await screen.findByRole('button', { name: 'COMP-0004 →' });
    const from = within(screen.getByText('Desde')).getByDisplayValue('01/12/2026');
    fireEvent.change(from, { target: { value: '2026-11-15' } });
    expect(list).toHaveBeenLastCalledWith('tenant-1', { from: '2026-11-15', supplierId: '', to: '2026-12-16' }, expect.any(AbortSignal));
  });
});
