// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { paymentTypeForMethodName } from './paymentTypes';
import { formatPurchaseCop, formatPurchaseQuantity, todayInBogota } from './purchaseText';

describe('purchasing text', () => {
  it.each([
    [1_414_098, '$\u00a01.414.098'],
    [-2_500, '-$\u00a02.500'],
    [0, '$\u00a00'],
  ])('money %d reads %j', (amount, text) => {
    expect(formatPurchaseCop(amount)).toBe(text);
  });

  it.each([
    [9, '9'],
    [1.14, '1,14'],
    [1234.5678, '1.234,568'],
  ])('quantity %d reads %j', (quantity, text) => {
    expect(formatPurchaseQuantity(quantity)).toBe(text);
  });

  it('takes today in Colombia, not in the device zone', () => {
    expect(todayInBogota(new Date('2026-03-10T04:30:00Z'))).toBe('2026-03-09');
    expect(todayInBogota(new Date('2026-03-10T05:00:00Z'))).toBe('2026-03-10');
  });
});

describe('paymentTypeForMethodName', () => {
  it.each([
    ['Efectivo', 'cash'],
    ['Transferencia Bancolombia', 'transfer'],
    ['Consignación', 'transfer'],
    ['Depósito en BANCO de Bogotá', 'transfer'],
    ['Nequi', 'other'],
  ])('%s is %s', (name, type) => {
    expect(paymentTypeForMethodName(name)).toBe(type);
  });
});
