import { fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { SupplierPayment, SupplierPaymentsAnswer } from '../payables/payableRecords';
import { listSupplierPayments } from '../payables/payablesApi';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { SupplierPaymentsReport } from './SupplierPaymentsReport';

vi.mock('../payables/payablesApi', async (importOriginal) => ({ ...(await importOriginal<object>()), listSupplierPayments: vi.fn() }));
vi.mock('../../core/spreadsheet/xlsxWriter', () => ({ downloadXlsxWorkbook: vi.fn() }));
vi.mock('../logic/purchaseText', async (importOriginal) => ({ ...(await importOriginal<object>()), todayInBogota: () => '2026-12-16' }));
// The voucher has its own tests; here it only shows which payment it was opened for.
vi.mock('../payables/SupplierPaymentReceiptDialog', () => ({
  SupplierPaymentReceiptDialog: ({ payment }: { payment: SupplierPayment }) => <p role="dialog">Egreso {payment.number}</p>,
}));
const list = vi.mocked(listSupplierPayments);

const bootstrap: PurchasingBootstrap = {
  suppliers: [
    { id: 'supplier-andes', name: 'Eléctricos Andes', identificationNumber: '900555666' },
    { id: 'supplier-lacteos', name: 'Lácteos La Pradera', identificationNumber: '900333444' },
  ],
  products: [],
  locations: [],
  paymentMethods: [
    { id: 'method-cash', name: 'Efectivo' },
    { id: 'method-transfer', name: 'Transferencia' },
  ],
  recentPurchases: [],
};

const payment: SupplierPayment = {
  id: 'payment-1',
  number: 'CE-0001',
  paidAt: '2026-12-08',
  supplierName: 'Eléctricos Andes',
  supplierIdentificationNumber: '900555666',
  paymentMethodName: 'Transferencia',
  valueCop: 40_000,
  reference: 'TRF-20418',
  applications: [
    { payableId: 'payable-1', supplierInvoiceNumber: 'EA-0087', purchaseNumber: 'COMP-0001', amountCop: 40_000, grossValueCop: 41_000, retefuenteCop: 1_000, reteivaCop: 0, reteicaCop: 0, otherWithholdingCop: 0 },
  ],
};

const answer = (payments: SupplierPayment[], totalWithheldCop = 0): SupplierPaymentsAnswer => ({
  payments,
  summary: { paymentCount: payments.length, totalPaidCop: payments.reduce((sum, item) => sum + item.valueCop, 0), totalWithheldCop },
});

function report() {
  return render(<SupplierPaymentsReport bootstrap={bootstrap} branding={{} as TenantBranding} tenantId="tenant-1" tenantName="Tienda La 14" />);
}

// Intl writes a no-break space after the peso sign.
const figure = (name: string) => screen.getByText(name, { selector: 'dt' }).nextElementSibling?.textContent?.replace(/\s/g, ' ');
const filter = (name: string) => within(screen.getByRole('group', { name: 'Filtros del reporte de pagos' })).getByLabelText(name);

beforeEach(() => {
  list.mockReset();
  vi.mocked(downloadXlsxWorkbook).mockReset();
});

describe('the supplier payments report', () => {
  it('asks for the month so far, shows the server sums and a row per payment that opens its voucher', async () => {
    const user = userEvent.setup();
    list.mockResolvedValue(answer([payment], 1_000));
    report();
    await user.click(await screen.findByRole('button', { name: 'CE-0001 · Ver egreso' }));
    expect(list).toHaveBeenCalledWith('tenant-1', { from: '2026-12-01', to: '2026-12-16', supplierId: '', paymentMethodId: '' });
    expect(figure('Total pagado')).toBe('$ 40.000');
    expect(figure('Total retenido')).toBe('$ 1.000');
    expect(figure('Número de pagos')).toBe('1');
    const row = screen.getByRole('button', { name: 'CE-0001 · Ver egreso' }).closest('tr')!;
    expect([...row.cells].map((cell) => cell.textContent?.replace(/\s/g, ' '))).toEqual(['2026-12-08', 'Eléctricos Andes', 'CE-0001 · Ver egreso', 'Transferencia', '$ 40.000']);
    expect(screen.getByRole('dialog').textContent).toBe('Egreso CE-0001');
  });

  it('asks again on every filter change with the chosen supplier and method', async () => {
    const user = userEvent.setup();
    list.mockResolvedValue(answer([payment]));
    report();
    await screen.findByRole('button', { name: 'CE-0001 · Ver egreso' });
    await user.selectOptions(filter('Proveedor'), 'supplier-andes');
    expect(list).toHaveBeenLastCalledWith('tenant-1', { from: '2026-12-01', to: '2026-12-16', supplierId: 'supplier-andes', paymentMethodId: '' });
    await user.selectOptions(filter('Medio de pago'), 'method-transfer');
    fireEvent.change(filter('Hasta'), { target: { value: '2026-12-10' } });
    expect(list).toHaveBeenLastCalledWith('tenant-1', { from: '2026-12-01', to: '2026-12-10', supplierId: 'supplier-andes', paymentMethodId: 'method-transfer' });
  });

  it('says the period is empty and still downloads its header', async () => {
    const user = userEvent.setup();
    list.mockResolvedValue(answer([]));
    report();
    expect(await screen.findByText('Tus pagos, siempre a la mano.')).toBeTruthy();
    expect(screen.getByText('Aún no hay pagos en este periodo. Cambia las fechas para consultar otros días.')).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Descargar Excel' }));
    const [name, sheets] = vi.mocked(downloadXlsxWorkbook).mock.calls[0]!;
    expect(name).toBe('pagos-proveedores-2026-12-01-2026-12-16');
    expect(sheets.map((sheet) => [sheet.name, sheet.rows.length])).toEqual([['Pagos', 1]]);
  });

  it.each([
    { failure: new Error('Sin conexión con el servidor.'), shown: 'Sin conexión con el servidor.' },
    { failure: new Error(''), shown: 'No pudimos cargar el reporte.' },
  ])('a failed reload shows "$shown" and keeps the list', async ({ failure, shown }) => {
    const user = userEvent.setup();
    list.mockResolvedValueOnce(answer([payment])).mockRejectedValueOnce(failure);
    report();
    await screen.findByRole('button', { name: 'CE-0001 · Ver egreso' });
    await user.selectOptions(filter('Proveedor'), 'supplier-lacteos');
    expect((await screen.findByRole('alert')).textContent).toBe(shown);
    expect(screen.getByRole('button', { name: 'CE-0001 · Ver egreso' })).toBeTruthy();
  });
});
