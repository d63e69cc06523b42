// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { paymentBehaviorSummary } from './paymentBehaviorSummary';
import { legacyReceivable, receivable } from './portfolioFixture.testing';
import { visibleReceivables } from './visibleReceivables';

const rows = [
  receivable('101', { saleNumber: 'R-000101', status: 'overdue' }),
  receivable('090', { saleNumber: 'R-000090', status: 'paid', balanceCop: 0 }),
  receivable('103', { saleNumber: 'R-000103', customerName: 'Andrés Mejía', customerDocumentNumber: '80012345', status: 'current' }),
  legacyReceivable('2050', { saleNumber: 'FV-2050', customerName: 'Almacén La Rosa', customerDocumentNumber: 'Sin identificación', status: 'due_soon' }),
];
const numbersOf = (shown: { saleNumber: string }[]) => shown.map((row) => row.saleNumber);

describe('visibleReceivables', () => {
  it.each([
    ['all', '', ['R-000101', 'R-000103', 'FV-2050']],
    ['overdue', '', ['R-000101']],
    ['due_soon', '', ['FV-2050']],
    ['current', '', ['R-000103']],
    ['all', '  LUCIA ', ['R-000101']],
    ['all', 'andres mejía', ['R-000103']],
    ['all', 'almacen', ['FV-2050']],
    ['all', '8001', ['R-000103']],
    ['all', 'r-0001', ['R-000101', 'R-000103']],
    ['all', 'r-000090', []],
    ['overdue', 'andrés', []],
    ['all', 'sin identificacion', ['FV-2050']],
  ] as const)('filter %s and search %j show %j, in the portfolio’s order', (filter, query, expected) => {
    expect(numbersOf(visibleReceivables(rows, filter, query))).toEqual(expected);
  });

  it('finds a record again after its name changed in a reloaded portfolio', () => {
    expect(numbersOf(visibleReceivables(rows, 'all', 'lucia'))).toEqual(['R-000101']);
    const reloaded = rows.map((row) => (row.id === '101' ? { ...row, customerName: 'Lucía R. de Gómez' } : row));
    expect(numbersOf(visibleReceivables(reloaded, 'all', 'gomez'))).toEqual(['R-000101']);
  });
});

describe('paymentBehaviorSummary', () => {
  const behaviour = { customerId: 'c', paymentCount: 2, totalPaidCop: 50_000, earlyCount: 0, onTimeCount: 2, lateCount: 0, averageDaysFromDueDate: 0 };
  it.each([
    [{ ...behaviour, status: 'early' }, 'Suele pagar antes · 2 abonos por $\u00a050.000'],
    [{ ...behaviour, status: 'on_time' }, 'Paga a tiempo · 2 abonos por $\u00a050.000'],
    [{ ...behaviour, status: 'late', paymentCount: 1 }, 'Necesita más tiempo · 1 abono por $\u00a050.000'],
    [{ ...behaviour, status: 'constructor', paymentCount: 0, totalPaidCop: 0 }, 'Sin historial de pagos · 0 abonos por $\u00a00'],
    [undefined, 'Aún sin historial de abonos'],
  ])('%j reads %j', (given, expected) => {
    expect(paymentBehaviorSummary(given)).toBe(expected);
  });
});
