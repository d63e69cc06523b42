// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Receivable } from '../records/receivableRecord';
import { defaultCreditSettings, type CreditSettings } from '../records/settingsRecords';
import { creditRefusal, queuedCreditReceivable } from './creditSpending';
import type { CachedPortfolio } from './portfolioSpending';

const today = '2026-03-10';

function invoice(id: string, dueAt: string, balanceCop = 40_000): Receivable {
  return {
    id,
    saleId: `sale-${id}`,
    saleNumber: id,
    customerId: 'lucia',
    customerName: 'Lucía',
    customerDocumentNumber: '',
    issuedAt: '2026-02-01T15:00:00Z',
    dueAt,
    installmentCount: 1,
    principalCop: 40_000,
    interestCop: 0,
    totalDueCop: 40_000,
    paidCop: 40_000 - balanceCop,
    balanceCop,
    status: 'current',
  };
}

const rules = (changes: Partial<CreditSettings>): CreditSettings => ({ ...defaultCreditSettings, enabled: true, ...changes });
const both = rules({ blockOverdueSales: true, limitActiveCreditSales: true, maxActiveCreditSales: 2 });
const lucia = { id: 'lucia', outstandingBalanceCop: 80_000 };
const portfolioOf = (...receivables: Receivable[]): CachedPortfolio => ({ receivables });

describe('the credit rules of a credit sale queued offline', () => {
  it.each([
    { name: 'allow one more invoice under the limit', portfolio: portfolioOf(invoice('a', '2026-03-20')), settings: both, refusal: null },
    {
      name: 'refuse a customer with an invoice due yesterday',
      portfolio: portfolioOf(invoice('a', '2026-03-09')),
      settings: both,
      refusal: 'El cliente tiene facturas vencidas: no puede recibir otro crédito. Cobra con otro medio de pago.',
    },
    { name: 'let an invoice due today pass', portfolio: portfolioOf(invoice('a', today)), settings: both, refusal: null },
    { name: 'let an overdue invoice pass when the tenant does not block them', portfolio: portfolioOf(invoice('a', '2026-03-09')), settings: rules({ blockOverdueSales: false }), refusal: null },
    {
      name: 'refuse at the limit of pending invoices',
      portfolio: portfolioOf(invoice('a', '2026-03-20'), invoice('b', '2026-04-01')),
      settings: both,
      refusal: 'El cliente ya tiene 2 facturas a crédito pendientes: no puede recibir otro crédito. Cobra con otro medio de pago.',
    },
    {
      name: 'count no paid invoice toward the limit',
      portfolio: portfolioOf(invoice('a', '2026-03-20'), invoice('b', '2026-01-01', 0)),
      settings: both,
      refusal: null,
    },
    {
      name: 'name one pending invoice in the singular',
      portfolio: portfolioOf(invoice('a', '2026-03-20')),
      settings: rules({ blockOverdueSales: false, limitActiveCreditSales: true, maxActiveCreditSales: 1 }),
      refusal: 'El cliente ya tiene 1 factura a crédito pendiente: no puede recibir otro crédito. Cobra con otro medio de pago.',
    },
    {
      name: 'ask for a connection when the invoices of a customer who owes were never read',
      portfolio: null,
      settings: both,
      refusal: 'Conéctate para vender a crédito a este cliente. Su cartera debe verificarse antes de guardar la venta.',
    },
    { name: 'need no invoices when the tenant sets no rule', portfolio: null, settings: rules({ blockOverdueSales: false, limitActiveCreditSales: false }), refusal: null },
  ])('$name', ({ portfolio, settings, refusal }) => {
    expect(creditRefusal(portfolio, lucia, settings, today)).toBe(refusal);
  });

  it('need no invoices for a customer who owes nothing', () => {
    expect(creditRefusal(null, { id: 'lucia', outstandingBalanceCop: 0 }, both, today)).toBeNull();
  });
});

describe('the invoice a queued credit sale leaves', () => {
  it('falls due the credit term after the Bogota day it was queued, and waits for its number', () => {
    // 22:30 on 28 February in Bogota.
    const receivable = queuedCreditReceivable({
      operationId: 'op-7',
      queuedAt: '2026-03-01T03:30:00.000Z',
      customerId: 'lucia',
      customer: { id: 'lucia', name: 'Lucía Restrepo', documentNumber: '1020304050' },
      creditCop: 35_000,
      settings: rules({ termDays: 30, paymentPlan: 'installments', installmentCount: 3 }),
    });
    expect(receivable).toMatchObject({
      saleId: 'op-7',
      saleNumber: 'Por sincronizar',
      customerName: 'Lucía Restrepo',
      dueAt: '2026-03-30',
      installmentCount: 3,
      balanceCop: 35_000,
      paidCop: 0,
    });
  });
});
