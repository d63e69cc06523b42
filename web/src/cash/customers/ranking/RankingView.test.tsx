import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CommercialBootstrap } from '../../../core/records/bootstrapRecords';
import { defaultBrandTheme } from '../../../core/theme/tenantBranding';
import { PageActivityProvider } from '../../../core/ui';
import type { Customer } from '../../customerRecord';
import { updateCustomer } from '../../updateCustomer';
import type { InvoiceDialogProps, PortfolioInvoices } from '../portfolioInvoices';
import type { PortfolioData } from '../portfolio/usePortfolioData';
import type { Portfolio } from '../portfolioRecords';
import type { NewCustomerDialogProps, RankingSale } from './rankingCompanions';
import { RankingView } from './RankingView';

vi.mock('../../updateCustomer', () => ({ updateCustomer: vi.fn() }));
vi.mock('../receipt/PaymentReceiptDialog', () => ({
  PaymentReceiptDialog: ({ payment }: { payment: { id: string } }) => <div role="dialog" aria-label={`Recibo ${payment.id}`} />,
}));

const tenantId = 'tenant-demo';
const daysAgo = (days: number) => new Date(Date.now() - days * 86_400_000).toISOString();

function customer(id: string, name: string, extra: Partial<Customer> = {}): Customer {
  return {
    id,
    name,
    documentNumber: `doc-${id}`,
    phone: '',
    email: '',
    address: '',
    city: 'Medellín',
    country: 'Colombia',
    outstandingBalanceCop: 0,
    purchaseCount: 0,
    totalPurchasesCop: 0,
    ...extra,
  };
}

const customers = [
  customer('cf', '  CONSUMIDOR FINAL ', { purchaseCount: 9, totalPurchasesCop: 900_000 }),
  customer('mario', 'Mario Gómez', { purchaseCount: 2, totalPurchasesCop: 200_000, lastPurchaseAt: daysAgo(3), phone: '3001234567' }),
  customer('lucia', 'Lucía Restrepo', { purchaseCount: 3, totalPurchasesCop: 200_000, lastPurchaseAt: daysAgo(40) }),
  customer('nuevo', 'Ana Nueva'),
];

const sale: RankingSale = {
  id: 'sale-1',
  customerId: 'mario',
  number: 'FE-101',
  soldAt: daysAgo(3),
  status: 'completed',
  totalCop: 120_000,
  lines: [{ productId: 'p-cafe', productName: 'Café de origen', quantity: 2, lineTotalCop: 120_000 }],
};

const portfolio: Portfolio = {
  receivables: [],
  payments: [
    {
      id: 'pay-1',
      receiptNumber: 'RC-7',
      receivedAt: '2026-02-03T15:00:00Z',
      customerId: 'mario',
      customerName: 'Mario Gómez',
      customerDocumentNumber: 'doc-mario',
      branchName: 'Sede Centro',
      paymentMethodId: 'cash',
      paymentMethodName: 'Efectivo',
      amountCop: 25_000,
      allocations: [],
    },
  ],
  customerPaymentBehaviors: [
    { customerId: 'mario', paymentCount: 1, totalPaidCop: 25_000, earlyCount: 0, onTimeCount: 1, lateCount: 0, averageDaysFromDueDate: 0, status: 'on_time' },
  ],
  summary: { totalBalanceCop: 0, customerCount: 0, dueSoonCop: 0, overdueCop: 0, overdueCustomerCount: 0 },
  creditSettings: { enabled: true, paymentMethodId: 'credit' },
} as Portfolio;

function data(): PortfolioData<RankingSale> {
  return {
    bootstrap: { customers, billingProfile: null } as unknown as CommercialBootstrap,
    customers,
    sales: [sale],
    portfolio,
    legacyReceivables: [],
    legacyAllocations: [],
    loading: false,
    message: null,
    adoptPayment: vi.fn(),
  };
}

function InvoiceDialog({ sale: shown, customer: owner }: InvoiceDialogProps<RankingSale>) {
  return <div role="dialog" aria-label={`Factura ${shown.number} de ${owner?.name ?? ''}`} />;
}

const invoices: PortfolioInvoices<RankingSale> = { listRecentSales: vi.fn(), getSale: vi.fn(), InvoiceDialog };

function CreatingDialog({ onCreated, onClose }: NewCustomerDialogProps) {
  return (
    <div role="dialog" aria-label="Nuevo">
      <button
        type="button"
        onClick={() => {
          onCreated(customer('creado', 'Beatriz Creada'));
          onClose();
        }}
      >
        crear
      </button>
    </div>
  );
}

function CustomerAdvances({ customerId }: { customerId: string }) {
  return <p>{`anticipos de ${customerId}`}</p>;
}

function renderView() {
  render(
    <PageActivityProvider isActive>
      <RankingView branding={defaultBrandTheme} tenantId={tenantId} data={data()} invoices={invoices} companions={{ CustomerDialog: CreatingDialog, CustomerAdvances }} />
    </PageActivityProvider>,
  );
}

const rowTexts = () => screen.getAllByRole('button', { name: /compra|agrupada/ }).map((row) => (row.textContent ?? '').replace(/\s+/g, ' '));

afterEach(() => {
  cleanup();
  vi.mocked(updateCustomer).mockReset();
});

describe('the customers ranking', () => {
  it('ranks by value, count then name, puts the generic customer last, and searches without accents', async () => {
    renderView();
    const texts = rowTexts();
    expect(texts.map((text) => text.slice(0, 4))).toEqual(['#1Lu', '#2Ma', '#3An', 'CF C']);
    expect(texts[0]).toContain('Es buen momento para invitarlo a volver');
    expect(texts[3]).toContain('Sin ranking');
    expect(texts[3]).toContain('9 ventas agrupadas');
    expect(screen.getByText('Oportunidades de regreso').parentElement?.textContent).toContain('1clientes para volver a contactar');

    await userEvent.type(screen.getByRole('searchbox', { name: 'Buscar clientes' }), 'lucia');
    expect(rowTexts()).toHaveLength(1);
    expect(rowTexts()[0]).toContain('Lucía Restrepo');
    await userEvent.clear(screen.getByRole('searchbox'));
    await userEvent.type(screen.getByRole('searchbox'), 'nadie así');
    expect(screen.getByText('No encontramos clientes con esa búsqueda.')).toBeTruthy();
  });

  it('appends a created customer in name order', async () => {
    renderView();
    await userEvent.click(screen.getByRole('button', { name: '+ Nuevo cliente' }));
    await userEvent.click(screen.getByRole('button', { name: 'crear' }));
    expect(rowTexts().map((text) => text.slice(0, 4))).toEqual(['#1Lu', '#2Ma', '#3An', '#4Be', 'CF C']);
  });
});

describe('a customer history', () => {
  it('shows the figures, favourites and behaviour, and opens the receipt and the sale', async () => {
    renderView();
    await userEvent.click(screen.getAllByRole('button', { name: /Mario Gómez/ })[0]);
    const history = screen.getByRole('dialog', { name: 'Mario Gómez' });
    expect(within(history).getByText('Hace 3 días')).toBeTruthy();
    expect(within(history).getByText('Café de origen')).toBeTruthy();
    expect(within(history).getByText('anticipos de mario')).toBeTruthy();
    expect(within(history).getAllByText(/^Puntaje \d+\/100 · /)).toHaveLength(2);

    await userEvent.click(within(history).getByRole('button', { name: /RC-7/ }));
    expect(screen.getByRole('dialog', { name: 'Recibo pay-1' })).toBeTruthy();
    await userEvent.click(within(history).getByRole('button', { name: /FE-101/ }));
    expect(screen.getByRole('dialog', { name: 'Factura FE-101 de Mario Gómez' })).toBeTruthy();
  });

  it('offers no correction for the generic customer', async () => {
    renderView();
    await userEvent.click(screen.getByRole('button', { name: /CONSUMIDOR FINAL/ }));
    const history = screen.getByRole('dialog', { name: /CONSUMIDOR FINAL/ });
    expect(within(history).getByText('Historial agrupado, sin ranking')).toBeTruthy();
    expect(within(history).queryByRole('button', { name: 'Editar cliente' })).toBeNull();
  });

  it('keeps the form and its values when a save fails, and shows the corrected customer after F2 saves', async () => {
    vi.mocked(updateCustomer)
      .mockRejectedValueOnce(new Error('Ya existe un cliente con esa cédula o NIT.'))
      .mockImplementationOnce(async (_tenant, current, form) => ({ ...current, ...form }));
    renderView();
    await userEvent.click(screen.getAllByRole('button', { name: /Lucía Restrepo/ })[0]);
    await userEvent.click(screen.getByRole('button', { name: 'Editar cliente' }));
    const name = screen.getByRole('textbox', { name: /Nombre o razón social/ });
    expect(document.activeElement).toBe(name);
    await userEvent.clear(name);
    await userEvent.type(name, 'Lucía Restrepo Vélez');
    await userEvent.click(screen.getByRole('button', { name: 'Guardar cambios' }));
    expect((await screen.findByRole('alert')).textContent).toBe('Ya existe un cliente con esa cédula o NIT.');
    expect((screen.getByRole('textbox', { name: /Nombre o razón social/ }) as HTMLInputElement).value).toBe('Lucía Restrepo Vélez');

    await userEvent.keyboard('{F2}');
    expect(await screen.findByRole('dialog', { name: 'Lucía Restrepo Vélez' })).toBeTruthy();
    expect(vi.mocked(updateCustomer).mock.calls[1][2].name).toBe('Lucía Restrepo Vélez');
    expect(rowTexts()[0]).toContain('Lucía Restrepo Vélez');
  });
});
