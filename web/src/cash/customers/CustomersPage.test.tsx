import { act, cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { bogotaDate } from '../../core/dates/bogotaDate';
import { loadPortfolio } from '../../core/offline/cachedReads';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import { PageActivityProvider } from '../../core/ui';
import { setBrowserOnline } from '../../test-support/fakeDesktop';
import { setFakeHostedTables } from '../../test-support/fakeHostedTables';
import { legacyTenantCustomers, legacyTenantId, legacyTenantTables } from '../../test-support/legacyTenantData';
import type { Receivable } from '../receivableRecord';
import { CustomersPage } from './CustomersPage';
import type { InvoiceDialogProps, PortfolioInvoices } from './portfolioInvoices';
import type { RankingSale } from './ranking/rankingCompanions';
import type { Portfolio, PortfolioPayment, RecordedPayment } from './portfolioRecords';

// The portfolio page over faked reads: what it shows of a portfolio, which answers it keeps, and
// what it does around the payment and receipt dialogs (their own tests cover them).
vi.mock('../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn(), invalidateCommercialBootstrap: vi.fn() }));
vi.mock('../../core/offline/cachedReads', () => ({ loadPortfolio: vi.fn() }));
vi.mock('../../core/api/hostedClient', () => import('../../test-support/fakeHostedTables'));
vi.mock('../../core/config/buildSettings', () => ({ buildSettings: { legacyDataTenantId: 'tenant-legacy' } }));
vi.mock('./payment/PortfolioPaymentDialog', () => ({
  PortfolioPaymentDialog: (props: { target: { receivableId: string }; onRecorded(result: RecordedPayment): void }) => (
    <div role="dialog" aria-label="Cobro">
      <span>{`cobro de ${props.target.receivableId}`}</span>
      <button type="button" onClick={() => props.onRecorded(recordedAnswer)}>
        registrar
      </button>
    </div>
  ),
}));
vi.mock('./receipt/PaymentReceiptDialog', () => ({
  PaymentReceiptDialog: ({ payment }: { payment: PortfolioPayment }) => <div role="dialog" aria-label={`Recibo ${payment.id}`} />,
}));

const tenantId = 'tenant-demo';
const dayMs = 86_400_000;

function inDays(days: number): string {
  return new Date(Date.parse(`${bogotaDate()}T12:00:00Z`) + days * dayMs).toISOString().slice(0, 10);
}

function receivable(id: string, customerId: string, customerName: string, balanceCop: number, dueAt: string, extra: Partial<Receivable> = {}): Receivable {
  return {
    id,
    saleId: `sale-${id}`,
    saleNumber: id,
    customerId,
    customerName,
    customerDocumentNumber: `doc-${customerId}`,
    issuedAt: '2026-01-10T15:00:00Z',
    dueAt,
    installmentCount: 1,
    principalCop: balanceCop,
    interestCop: 0,
    totalDueCop: balanceCop,
    paidCop: 0,
    balanceCop,
    // The server's dating is a day old; the page dates every receivable again.
    status: 'current',
    ...extra,
  };
}

function payment(id: string, extra: Partial<PortfolioPayment> = {}): PortfolioPayment {
  return {
    id,
    receiptNumber: `RC-${id}`,
    receivedAt: '2026-02-03T15:00:00Z',
    customerId: 'cust-mario',
    customerName: 'Mario Gómez',
    customerDocumentNumber: '79111222',
    branchName: 'Sede Centro',
    paymentMethodId: 'method-cash',
    paymentMethodName: 'Efectivo',
    amountCop: 25_000,
    remainingBalanceAfterCop: 60_000,
    allocations: [],
    ...extra,
  };
}

function portfolio(extra: Partial<Portfolio> = {}): Portfolio {
  return {
    receivables: [
      receivable('R-000101', 'cust-lucia', 'Lucía Restrepo', 80_000, inDays(-10)),
      receivable('R-000102', 'cust-lucia', 'Lucía Restrepo', 40_000, inDays(5)),
      receivable('R-000103', 'cust-mario', 'Mario Gómez', 60_000, inDays(20), { installmentCount: 3, interestCop: 5_000 }),
      receivable('R-000104', 'cust-mario', 'Mario Gómez', 0, inDays(-30)),
      receivable('R-000105', 'cust-carlos', 'Carlos Ruiz', 30_000, ''),
    ],
    payments: [payment('p1')],
    customerPaymentBehaviors: [
      { customerId: 'cust-mario', paymentCount: 1, totalPaidCop: 25_000, earlyCount: 0, onTimeCount: 1, lateCount: 0, averageDaysFromDueDate: 0, status: 'on_time' },
    ],
    // Stale on purpose: the open figures are the page's own.
    summary: { totalBalanceCop: 1, customerCount: 1, dueSoonCop: 1, overdueCop: 1, overdueCustomerCount: 9, totalCollectedCop: 25_000, paymentCount: 1, onTimePaymentPercent: 100 },
    creditSettings: { enabled: true, paymentMethodId: 'method-credit' },
    ...extra,
  };
}

const bootstrap = {
  branches: [{ id: 'branch-centro', name: 'Sede Centro', isDefault: true }],
  paymentMethods: [{ id: 'method-cash', name: 'Efectivo' }],
  customers: [],
  billingProfile: null,
} as unknown as CommercialBootstrap;

let recordedAnswer: RecordedPayment;

type TestSale = RankingSale;

function testSale(id: string, customerId: string, number: string): TestSale {
  return { id, customerId, number, soldAt: '2024-01-10T15:00:00Z', status: 'completed', totalCop: 0, lines: [] };
}

function NoPiece() {
  return null;
}

function InvoiceDialog({ sale, customer }: InvoiceDialogProps<TestSale>) {
  return <div role="dialog" aria-label={`Factura ${sale.number}`} data-customer={customer?.name ?? ''} />;
}

function fakeInvoices(recent: TestSale[] = []) {
  const invoices: PortfolioInvoices<TestSale> = {
    listRecentSales: vi.fn(async () => recent),
    getSale: vi.fn(async (saleId: string) => testSale(saleId, 'cust-lucia', `leída ${saleId}`)),
    InvoiceDialog,
  };
  return invoices;
}

function renderPage(options: { tenant?: string; invoices?: PortfolioInvoices<TestSale> } = {}) {
  const invoices = options.invoices ?? fakeInvoices();
  render(
    <PageActivityProvider isActive>
      <CustomersPage branding={defaultBrandTheme} isActive tenantId={options.tenant ?? tenantId} view="portfolio" invoices={invoices} ranking={{ CustomerDialog: NoPiece, CustomerAdvances: NoPiece }} />
    </PageActivityProvider>,
  );
  return invoices;
}

const rows = () => within(screen.getByRole('list', { name: 'Tu ruta de cobro' })).getAllByRole('listitem');
const rowOf = (saleNumber: string) => rows().find((row) => row.textContent?.includes(saleNumber))!;
const figure = (label: string) => screen.getByText(label).closest('div')!.querySelector('dd')!;

beforeEach(() => {
  setFakeHostedTables(null);
  vi.mocked(loadCommercialBootstrap).mockResolvedValue(bootstrap);
  vi.mocked(loadPortfolio).mockResolvedValue(portfolio());
});
afterEach(cleanup);

describe('the portfolio as the operator works it', () => {
  it('dates the receivables against today, recomputes the open figures and keeps the server order', async () => {
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    expect(figure('Por cobrar').textContent).toBe('$\u00a0210.0003 clientes con crédito');
    expect(figure('Próximos 7 días').textContent).toBe('$\u00a040.000Anticípate con un mensaje amable');
    expect(figure('Abonos recibidos').textContent).toBe('$\u00a025.0001 recibo de caja');
    expect(figure('Puntualidad').textContent).toBe('100%pagos recibidos en o antes de la fecha');
    expect(figure('Vencido').textContent).toBe('$\u00a080.0001 cliente necesita atención');

    // The settled receivable is not listed.
    expect(rows().map((row) => row.querySelector('strong')?.textContent)).toEqual(['Lucía Restrepo', 'Lucía Restrepo', 'Mario Gómez', 'Carlos Ruiz']);
    expect(rows().map((row) => row.dataset.status)).toEqual(['overdue', 'due_soon', 'current', 'current']);
    const overdue = rowOf('R-000101');
    within(overdue).getByText('En mora · cobrar saldo vencido');
    within(overdue).getByText('doc-cust-lucia · R-000101');
    within(overdue).getByText('Aún sin historial de abonos');
    within(overdue).getByText('Pago total');
    within(overdue).getByText('Sin interés');
    within(rowOf('R-000102')).getByText('Recordar con tiempo');
    const mario = rowOf('R-000103');
    within(mario).getByText('Va por buen camino');
    within(mario).getByText('Paga a tiempo · 1 abono por $ 25.000');
    within(mario).getByText('3 cuotas');
    within(mario).getByText('Incluye $ 5.000 de interés');
    const undated = rowOf('R-000105');
    within(undated).getByText('Fecha por confirmar');
    within(undated).getByText('Sin vencimiento registrado');
  });

  it.each([
    { filter: 'Vencidos', query: '', shown: ['R-000101'] },
    { filter: 'Por vencer', query: '', shown: ['R-000102'] },
    { filter: 'Al día', query: '', shown: ['R-000103', 'R-000105'] },
    { filter: 'Todos', query: '  LUCIA ', shown: ['R-000101', 'R-000102'] },
    { filter: 'Todos', query: 'doc-cust-carlos', shown: ['R-000105'] },
    { filter: 'Al día', query: 'r-000101', shown: [] },
  ])('narrows the list to $filter with the search "$query"', async ({ filter, query, shown }) => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    await user.click(within(screen.getByRole('group', { name: 'Filtrar cartera' })).getByRole('button', { name: filter }));
    if (query) await user.type(screen.getByRole('searchbox', { name: 'Buscar cliente en cartera' }), query);
    if (shown.length === 0) {
      screen.getByText('No encontramos ese cliente');
      screen.getByText('Prueba con otro nombre, identificación o número de factura.');
    } else {
      expect(rows().map((row) => row.textContent?.match(/R-\d{6}/)?.[0])).toEqual(shown);
    }
  });

  it('tells an empty filter apart from a search that found nothing', async () => {
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ receivables: [receivable('R-000103', 'cust-mario', 'Mario Gómez', 60_000, inDays(20))] }));
    const user = userEvent.setup();
    renderPage();
    await user.click(await screen.findByRole('button', { name: 'Vencidos' }));
    screen.getByText('Todo tranquilo por aquí');
    screen.getByText('No hay cuentas que coincidan con este filtro.');
  });

  it('asks to switch own credit on while there is neither credit nor imported debt', async () => {
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ creditSettings: { enabled: false, paymentMethodId: '' } }));
    renderPage();
    await screen.findByText('Activa Crédito propio para empezar');
    expect(screen.queryByText('Por cobrar')).toBeNull();
  });

  it('shows "Por descubrir" without payments, and warns below 70 %', async () => {
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ summary: { ...portfolio().summary, paymentCount: 0, totalCollectedCop: undefined, onTimePaymentPercent: 90 } }));
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    expect(figure('Puntualidad').textContent).toBe('Por descubrirpagos recibidos en o antes de la fecha');
    expect(figure('Abonos recibidos').textContent).toBe('$\u00a000 recibos de caja');
    expect(figure('Puntualidad').closest('[data-tone]')).toBeNull();
    cleanup();
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ summary: { ...portfolio().summary, onTimePaymentPercent: 69 } }));
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    expect(figure('Puntualidad').closest('[data-tone]')?.getAttribute('data-tone')).toBe('warning');
  });
});

describe('loading and reloading', () => {
  it.each([
    { case: 'the customers cannot be read', failing: 'bootstrap', alert: 'No pudimos cargar los clientes.' },
    { case: 'the portfolio cannot be read', failing: 'portfolio', alert: 'No pudimos cargar la cartera. Intenta de nuevo.' },
  ])('says so when $case', async ({ failing, alert }) => {
    if (failing === 'bootstrap') vi.mocked(loadCommercialBootstrap).mockRejectedValue(new Error('offline'));
    else vi.mocked(loadPortfolio).mockRejectedValue(new Error('offline'));
    renderPage();
    expect((await screen.findAllByRole('alert')).map((line) => line.textContent)).toContain(alert);
    expect(screen.queryByText('Cargando cartera…')).toBeNull();
  });

  it('reloads quietly on a portfolio change and keeps what it shows when that reload fails', async () => {
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ receivables: [receivable('R-000102', 'cust-lucia', 'Lucía Restrepo', 40_000, inDays(5))] }));
    await act(async () => publishDataChange(tenantId, ['portfolio']));
    expect(figure('Por cobrar').textContent).toBe('$\u00a040.0001 cliente con crédito');
    expect(screen.queryByText('Cargando cartera…')).toBeNull();

    vi.mocked(loadCommercialBootstrap).mockRejectedValue(new Error('offline'));
    await act(async () => publishDataChange(tenantId, ['sales']));
    screen.getByText('No pudimos actualizar la cartera.');
    expect(rows()).toHaveLength(1);
  });

  it('offline on the desktop reloads the cached figures without listing the sales, which cannot be read there', async () => {
    const invoices = renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    window.__TENDRAL_IPC__ = { invoke: async () => null };
    setBrowserOnline(false);
    try {
      vi.mocked(invoices.listRecentSales).mockRejectedValue(new Error('offline'));
      vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ receivables: [receivable('R-000102', 'cust-lucia', 'Lucía Restrepo', 20_000, inDays(5))] }));
      await act(async () => publishDataChange(tenantId, ['portfolio']));
      expect(figure('Por cobrar').textContent).toBe('$\u00a020.0001 cliente con crédito');
      expect(screen.queryByText('No pudimos actualizar la cartera.')).toBeNull();
      expect(invoices.listRecentSales).toHaveBeenCalledOnce();
    } finally {
      delete window.__TENDRAL_IPC__;
      setBrowserOnline(true);
    }
  });

  it('drops the answer of a load that a later one overtook', async () => {
    let answerFirst!: (value: Portfolio) => void;
    vi.mocked(loadPortfolio).mockImplementationOnce(() => new Promise((resolve) => (answerFirst = resolve)));
    renderPage();
    await act(async () => publishDataChange(tenantId, ['commercial']));
    await screen.findByRole('heading', { name: 'Cartera' });
    await act(async () => answerFirst(portfolio({ receivables: [] })));
    expect(rows()).toHaveLength(4);
  });

  it('merges the imported documents of the legacy tenant, and reads no imported table for another tenant', async () => {
    const tables = setFakeHostedTables(legacyTenantTables())!;
    vi.mocked(loadCommercialBootstrap).mockResolvedValue({ ...bootstrap, customers: legacyTenantCustomers } as unknown as CommercialBootstrap);
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ creditSettings: { enabled: false, paymentMethodId: '' } }));
    renderPage({ tenant: legacyTenantId });
    const imported = await screen.findByText('Sin identificación · FV-doc-1');
    const row = imported.closest('li')!;
    within(row).getByText('Ferretería El Tornillo');
    within(row).getByText(/^Saldo histórico · /);
    expect(within(row).queryByRole('button', { name: 'Ver factura' })).toBeNull();
    // Imported debt counts even with own credit off.
    expect(figure('Por cobrar').textContent).toBe('$\u00a0290.0005 clientes con crédito');
    cleanup();

    tables.calls.length = 0;
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    expect(tables.calls).toEqual([]);
  });

  it('keeps the portfolio when the imported data fails, and says so', async () => {
    setFakeHostedTables({ ...legacyTenantTables(), failures: { velmora_legacy_receivables: { message: 'boom', code: 'XX000' } } });
    renderPage({ tenant: legacyTenantId });
    await screen.findByText('No pudimos cargar la cartera histórica.');
    expect(rows()).toHaveLength(4);
  });
});

describe('invoices, receipts and payments', () => {
  it('opens a recent invoice without a request, reads another one, and says when it cannot', async () => {
    const user = userEvent.setup();
    const invoices = fakeInvoices([testSale('sale-R-000101', 'cust-lucia', 'FE-101')]);
    renderPage({ invoices });
    await screen.findByRole('heading', { name: 'Cartera' });
    await user.click(within(rowOf('R-000101')).getByRole('button', { name: 'Ver factura' }));
    screen.getByRole('dialog', { name: 'Factura FE-101' });
    expect(invoices.getSale).not.toHaveBeenCalled();
    cleanup();

    let answer!: (sale: TestSale) => void;
    vi.mocked(invoices.getSale).mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    renderPage({ invoices });
    await screen.findByRole('heading', { name: 'Cartera' });
    await user.click(within(rowOf('R-000103')).getByRole('button', { name: 'Ver factura' }));
    expect(within(rowOf('R-000103')).getByRole('button', { name: 'Abriendo…' })).toHaveProperty('disabled', true);
    await act(async () => answer(testSale('sale-R-000103', 'cust-mario', 'FE-103')));
    screen.getByRole('dialog', { name: 'Factura FE-103' });
    expect(invoices.getSale).toHaveBeenCalledWith('sale-R-000103', tenantId);
    cleanup();

    vi.mocked(invoices.getSale).mockRejectedValueOnce(new Error('404'));
    renderPage({ invoices });
    await screen.findByRole('heading', { name: 'Cartera' });
    await user.click(within(rowOf('R-000102')).getByRole('button', { name: 'Ver factura' }));
    await screen.findByText('No pudimos abrir la factura.');
    within(rowOf('R-000102')).getByRole('button', { name: 'Ver factura' });
  });

  it('lists the latest eight payments with their standing, then all of them', async () => {
    const payments = [
      payment('p1', { status: 'voided' }),
      payment('p2', { remainingBalanceAfterCop: 20_000 }),
      payment('p3', { remainingBalanceAfterCop: undefined, receiptNumber: undefined }),
      ...['p4', 'p5', 'p6', 'p7', 'p8', 'p9'].map((id) => payment(id)),
    ];
    const user = userEvent.setup();
    renderPage();
    vi.mocked(loadPortfolio).mockResolvedValue(portfolio({ payments }));
    await act(async () => publishDataChange(tenantId, ['portfolio']));
    const history = screen.getByRole('region', { name: 'Historial de abonos' });
    const buttons = () => within(history).getAllByRole('button', { name: /^Abrir recibo / });
    expect(buttons()).toHaveLength(8);
    expect(buttons()[0].textContent).toContain('ANULADO');
    expect(buttons()[1].textContent).toContain('Quedan $\u00a020.000');
    expect(buttons()[2].getAttribute('aria-label')).toBe('Abrir recibo p3');
    expect(buttons()[2].textContent).toContain('Recibo de caja · ');
    expect(buttons()[2].textContent).toContain('Paz y salvo');
    await user.click(within(history).getByRole('button', { name: 'Ver todos los abonos' }));
    expect(buttons()).toHaveLength(9);
    await user.click(within(history).getByRole('button', { name: 'Ver los últimos abonos' }));
    expect(buttons()).toHaveLength(8);
    await user.click(buttons()[1]);
    screen.getByRole('dialog', { name: 'Recibo p2' });
  });

  it('adopts the portfolio a payment brings back and keeps its confirmation through the reload that follows', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByRole('heading', { name: 'Cartera' });
    await user.click(within(rowOf('R-000102')).getByRole('button', { name: 'Cobrar' }));
    screen.getByText('cobro de R-000102');
    const after = portfolio({ receivables: [receivable('R-000101', 'cust-lucia', 'Lucía Restrepo', 20_000, inDays(-10))] });
    recordedAnswer = { payment: payment('p-new'), portfolio: after };
    await user.click(screen.getByRole('button', { name: 'registrar' }));
    screen.getByText('Cobro registrado. La cartera y la caja quedaron al día.');
    expect(figure('Por cobrar').textContent).toBe('$\u00a020.0001 cliente con crédito');
    // The payment announces itself, and the page reloads quietly.
    vi.mocked(loadPortfolio).mockResolvedValue(after);
    await act(async () => publishDataChange(tenantId, ['cash', 'commercial', 'portfolio']));
    screen.getByText('Cobro registrado. La cartera y la caja quedaron al día.');
  });
});
