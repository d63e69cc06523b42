import { describe, expect, it } from 'vitest';
import type { Customer } from '../../../customerRecord';
import type { Receivable } from '../../../receivableRecord';
import type { CustomerPaymentBehavior, Portfolio } from '../../portfolioRecords';
import { customerEditForm } from './customerEditForm';
import { customerHistoryFigures } from './customerHistoryFigures';
import { favouriteProducts, type FavouriteSale } from './favouriteProducts';
import { addHistoricalPurchases, historicalPurchaseTotals } from './historicalPurchases';
import { customerStanding, paymentBehaviorAdvice } from './paymentStanding';
import { overdueCustomerIds, rankingBehaviors } from './rankingInputs';

const now = Date.parse('2026-03-31T17:00:00Z');

function legacyRow(id: string, customerId: string, principalCop: number, issuedAt: string, saleId = ''): Receivable {
  return {
    id, saleId, saleNumber: `FV-${id}`, customerId, customerName: customerId, customerDocumentNumber: '', issuedAt, dueAt: '',
    installmentCount: 1, principalCop, interestCop: 0, totalDueCop: principalCop, paidCop: 0, balanceCop: principalCop, status: 'current',
  };
}

function customer(id: string, fields: Partial<Customer> = {}): Customer {
  return { id, name: id, documentNumber: '', phone: '', email: '', address: '', city: '', country: '', outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0, ...fields };
}

function behavior(status: string, fields: Partial<CustomerPaymentBehavior> = {}): CustomerPaymentBehavior {
  return { customerId: 'c', status, paymentCount: 3, totalPaidCop: 90_000, earlyCount: 0, onTimeCount: 0, lateCount: 0, averageDaysFromDueDate: 0, ...fields };
}

describe('historical purchases', () => {
  const rows = [
    legacyRow('fv-1', 'ana', 100_000, '2025-01-10'),
    legacyRow('fv-2', 'ana', 50_000, '2025-06-02'),
    legacyRow('fv-1', 'ana', 100_000, '2025-01-10'),
    legacyRow('fv-3', 'ana', 70_000, '2025-12-01', 'sale-9'),
    legacyRow('fv-4', 'ana', -20_000, '2025-12-20'),
    legacyRow('fv-5', 'ana', Number.NaN, '2025-12-21'),
    legacyRow('fv-6', 'beto', 0, '2024-03-03'),
  ];

  it('counts each imported document once, skipping those of a sale and unreadable or negative values', () => {
    expect(historicalPurchaseTotals(rows)).toEqual(
      new Map([
        ['ana', { count: 2, totalCop: 150_000, lastPurchaseAt: '2025-06-02' }],
        ['beto', { count: 1, totalCop: 0, lastPurchaseAt: '2024-03-03' }],
      ]),
    );
  });

  it('adds them to the recorded purchases and keeps the later last purchase', () => {
    const customers = [
      customer('ana', { purchaseCount: 1, totalPurchasesCop: 20_000, lastPurchaseAt: '2026-01-05T15:00:00Z' }),
      customer('beto', { purchaseCount: 0 }),
      customer('caro', { purchaseCount: 4, totalPurchasesCop: 9 }),
    ];
    expect(addHistoricalPurchases(customers, historicalPurchaseTotals(rows)).map((c) => [c.id, c.purchaseCount, c.totalPurchasesCop, c.lastPurchaseAt])).toEqual([
      ['ana', 3, 170_000, '2026-01-05T15:00:00Z'],
      ['beto', 1, 0, '2024-03-03'],
      ['caro', 4, 9, undefined],
    ]);
  });

  it('gives the history its figures with the historical part added', () => {
    const ana = customer('ana', { purchaseCount: 1, totalPurchasesCop: 20_000, lastPurchaseAt: '2026-03-01T15:00:00Z' });
    expect(customerHistoryFigures(ana, { count: 2, totalCop: 150_001, lastPurchaseAt: '2025-06-02' }, now)).toEqual({
      purchases: 3, valueCop: 170_001, lastPurchaseAt: '2026-03-01T15:00:00Z', averageCop: 56_667, daysSince: 30,
    });
    expect(customerHistoryFigures(customer('new'), undefined, now)).toEqual({ purchases: 0, valueCop: 0, lastPurchaseAt: undefined, averageCop: 0, daysSince: undefined });
  });
});

describe('the inputs of the ranking', () => {
  it('marks as overdue whoever owes past the due date today, whatever the stored status says', () => {
    const late = { ...legacyRow('r1', 'ana', 10, '2026-01-01'), dueAt: '2026-03-30', status: 'current' as const };
    const paid = { ...legacyRow('r2', 'beto', 10, '2026-01-01'), dueAt: '2026-01-30', balanceCop: 0, status: 'overdue' as const };
    const dueToday = { ...legacyRow('r3', 'caro', 10, '2026-01-01'), dueAt: '2026-03-31' };
    expect(overdueCustomerIds([late, paid, dueToday], '2026-03-31')).toEqual(new Set(['ana']));
  });

  it('keeps for the legacy-data tenant only behaviours with timed payments', () => {
    const portfolio = {
      customerPaymentBehaviors: [behavior('on_time', { customerId: 'timed', onTimeCount: 1 }), behavior('no_history', { customerId: 'untimed' })],
    } as Portfolio;
    expect([...rankingBehaviors(portfolio, true).keys()]).toEqual(['timed']);
    expect([...rankingBehaviors(portfolio, false).keys()]).toEqual(['timed', 'untimed']);
    expect(rankingBehaviors(null, false).size).toBe(0);
  });
});

describe('favourite products', () => {
  const line = (productId: string, quantity: number, lineTotalCop: number, productName = productId) => ({ productId, productName, quantity, lineTotalCop });
  const sales: FavouriteSale[] = [
    { id: 's1', status: 'completed', lines: [line('arroz', 2, 8_000, 'Arroz 500 g'), line('panela', 1, 3_000), line('arroz', 1, 4_000, 'Arroz renombrado')] },
    { id: 's2', lines: [line('panela', 2, 6_500), line('cafe', 3, 30_000)] },
    { id: 's3', status: 'cancelled', lines: [line('sal', 50, 100_000)] },
    { id: 's4', lines: [line('huevos', 1, 900)] },
  ];

  it('takes the three most bought by quantity then value, leaving cancelled sales out', () => {
    // Three units each, so the value decides; the fourth product is not shown.
    expect(favouriteProducts(sales)).toEqual([
      { productId: 'cafe', productName: 'cafe', saleCount: 1, quantity: 3, totalCop: 30_000 },
      { productId: 'arroz', productName: 'Arroz 500 g', saleCount: 1, quantity: 3, totalCop: 12_000 },
      { productId: 'panela', productName: 'panela', saleCount: 2, quantity: 3, totalCop: 9_500 },
    ]);
    expect(favouriteProducts([...sales, { id: 's5', lines: [line('huevos', 4, 3_600)] }])[0]).toEqual(
      { productId: 'huevos', productName: 'huevos', saleCount: 2, quantity: 5, totalCop: 4_500 },
    );
  });
});

describe('standing and advice', () => {
  it.each([
    [90, behavior('early'), true, 'En mora · cobrar saldo vencido'],
    [90, undefined, false, 'Sin historial suficiente de pagos'],
    [90, behavior('early', { paymentCount: 0 }), false, 'Sin historial suficiente de pagos'],
    [90, behavior('late'), false, 'Requiere seguimiento'],
    [70, behavior('on_time'), false, 'Buen cliente'],
    [69, behavior('early'), false, 'En seguimiento'],
    [undefined, behavior('early'), false, 'En seguimiento'],
  ])('score %s, %j, overdue %s → %s', (score, paying, overdue, text) => {
    expect(customerStanding(score, paying, overdue)).toBe(text);
  });

  it.each([
    [behavior('early', { averageDaysFromDueDate: -4 }), 'Buen pagador: se anticipa en promedio 4 días. Puedes cuidar esta relación con confianza.'],
    [behavior('on_time'), 'Cumple alrededor de la fecha acordada. Mantén recordatorios simples y oportunos.'],
    [behavior('late', { averageDaysFromDueDate: 6 }), 'Suele pagar 6 días después. Confirma el abono antes de ampliar su crédito.'],
    [behavior('no_history'), 'Aún no hay suficientes pagos para conocer su comportamiento.'],
    [undefined, 'Aún no hay suficientes pagos para conocer su comportamiento.'],
  ])('advises on %j', (paying, text) => {
    expect(paymentBehaviorAdvice(paying)).toBe(text);
  });
});

describe('the edit form', () => {
  it('shows a made-up document empty and a real one as it is', () => {
    expect(customerEditForm(customer('a', { documentNumber: 'SIN-ID-CLI-0042', name: 'Ana' })).documentNumber).toBe('');
    expect(customerEditForm(customer('a', { documentNumber: '43123456' })).documentNumber).toBe('43123456');
  });
});
