// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isValidPaymentAmount, readTypedAmount } from './paymentAmount';
import { defaultOptionId, offeredPaymentMethods } from './paymentMethods';
import { allocationPreview, orderOldestFirst, paymentTargets, totalBalance } from './paymentTargets';
import { legacyReceivable, receivable } from './portfolioFixture.testing';

describe('the receivables of a payment', () => {
  const first = receivable('first', { issuedAt: '2024-01-10T10:00:00-05:00', balanceCop: 100_000 });
  const second = receivable('second', { issuedAt: '2024-01-20T15:00:00Z', balanceCop: 30_000 });
  const third = receivable('third', { issuedAt: '2024-02-01T15:00:00Z', balanceCop: 50_000 });

  it('orders oldest first by instant, and by id for the same instant', () => {
    const sameInstantB = receivable('b', { issuedAt: '2024-01-10T15:00:00Z' });
    const sameInstantA = receivable('a', { issuedAt: '2024-01-10T10:00:00-05:00' });
    expect(orderOldestFirst([third, sameInstantB, second, sameInstantA]).map((row) => row.id)).toEqual(['a', 'b', 'second', 'third']);
  });

  it('spreads 150,000 over 100,000, 30,000 and 50,000 as 100,000, 30,000 and 20,000', () => {
    const targets = paymentTargets(orderOldestFirst([third, first, second]), null, false);
    expect(allocationPreview(targets, 150_000).map((row) => [row.receivable.id, row.appliedCop])).toEqual([
      ['first', 100_000],
      ['second', 30_000],
      ['third', 20_000],
    ]);
    expect(totalBalance(targets)).toBe(180_000);
  });

  it('applies a payment against one invoice to that invoice only, and shows nothing for no amount', () => {
    const targets = paymentTargets([first, second, third], 'second', false);
    expect(allocationPreview(targets, 150_000).map((row) => [row.receivable.id, row.appliedCop])).toEqual([['second', 30_000]]);
    expect(totalBalance(targets)).toBe(30_000);
    expect(allocationPreview(targets, -5)).toEqual([]);
  });

  it('spreads over the receivables of the clicked kind only', () => {
    const imported = [legacyReceivable('old'), legacyReceivable('older')];
    const ordered = [imported[1], first, imported[0], second];
    expect(paymentTargets(ordered, null, true).map((row) => row.id)).toEqual(['older', 'old']);
    expect(paymentTargets(ordered, null, false).map((row) => row.id)).toEqual(['first', 'second']);
  });
});

describe('the typed amount', () => {
  it.each([
    ['', 100_000, 0, false],
    ['1.5', 100_000, 1.5, false],
    ['-300', 100_000, 0, false],
    ['abc', 100_000, NaN, false],
    ['100001', 100_000, 100_001, false],
    ['100000', 100_000, 100_000, true],
    ['1', 100_000, 1, true],
    ['1e20', 1e21, 1e20, false],
  ])('%j against a maximum of %d reads %d, valid %s', (typed, maximum, amount, valid) => {
    expect(readTypedAmount(typed)).toBe(amount);
    expect(isValidPaymentAmount(readTypedAmount(typed), maximum)).toBe(valid);
  });
});

describe('the methods a payment is received by', () => {
  const methods = [
    { id: 'pm-transferencia', name: 'Transferencia' },
    { id: 'pm-anticipo', name: 'Anticipo' },
    { id: 'pm-anticipo-2', name: ' ANTICIPO ' },
    { id: 'pm-nota', name: 'Nota crédito' },
    { id: 'pm-credito', name: 'Crédito propio' },
    { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
    { id: 'pm-anticipos', name: 'Anticipos varios' },
  ];

  it('never offers own credit, an advance or a credit note', () => {
    expect(offeredPaymentMethods(methods, 'pm-credito').map((method) => method.id)).toEqual(['pm-transferencia', 'pm-efectivo', 'pm-anticipos']);
  });

  it.each([
    [methods, 'pm-efectivo'],
    [methods.slice(0, 2), 'pm-transferencia'],
    [[], ''],
  ])('chooses the default, else the first, else none', (options, chosen) => {
    expect(defaultOptionId(options)).toBe(chosen);
  });
});
