// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Purchase } from '../records/purchase';
import { formatReceiptMoment, receiptPaymentLabel, receiptWithholdingLine, receiptWithholdingTotal } from './receiptFormat';

const nbsp = '\u00a0';
const minus = '\u2212';

describe('the payment label of a purchase receipt', () => {
  it.each<[string, Pick<Purchase, 'paymentType' | 'paymentMethodName' | 'dueAt'>, string]>([
    ['credit with its due date', { paymentType: 'credit', paymentMethodName: 'Efectivo', dueAt: '2027-01-15' }, 'Crédito · vence 2027-01-15'],
    ['credit without a due date', { paymentType: 'credit', paymentMethodName: null, dueAt: null }, 'Crédito'],
    ['the method by its name', { paymentType: 'transfer', paymentMethodName: 'Transferencia Bancolombia', dueAt: null }, 'Transferencia Bancolombia'],
    ['cash without a name', { paymentType: 'cash', paymentMethodName: null, dueAt: null }, 'Efectivo'],
    ['a transfer without a name', { paymentType: 'transfer', paymentMethodName: '', dueAt: null }, 'Transferencia'],
    ['another medium without a name', { paymentType: 'other', paymentMethodName: undefined, dueAt: null }, 'Otro medio'],
  ])('%s', (_case, purchase, label) => {
    expect(receiptPaymentLabel(purchase)).toBe(label);
  });
});

describe('the withholding lines of a purchase receipt', () => {
  it.each([
    [{ id: 'w1', concept: 'retefuente' as const, customName: 'Compra de productos · proveedor declarante', percentage: 2.5, valueCop: 644 }, `Compra de productos · proveedor declarante · 2,5%: ${minus}$${nbsp}644`],
    [{ id: 'w2', concept: 'reteica' as const, customName: null, percentage: 0.966, valueCop: 1_414 }, `ReteICA · 0,966%: ${minus}$${nbsp}1.414`],
    [{ id: 'w3', concept: 'other' as const, customName: '', percentage: 1, valueCop: 50 }, `Otra retención · 1%: ${minus}$${nbsp}50`],
  ])('reads %o with its label, es-CO rate and a true minus', (withholding, line) => {
    expect(receiptWithholdingLine(withholding)).toBe(line);
  });

  it('writes no withholdings as "$ 0" and any other total with a true minus', () => {
    expect(receiptWithholdingTotal(0)).toBe(`$${nbsp}0`);
    expect(receiptWithholdingTotal(2_500)).toBe(`${minus}$${nbsp}2.500`);
  });
});

describe('the moment of a purchase receipt', () => {
  it('is the Bogotá date and time in es-CO, whatever the zone of the device', () => {
    // 04:30 UTC is still the evening before in Bogotá.
    expect(formatReceiptMoment('2026-03-10T04:30:00.000Z')).toBe('9/03/2026, 11:30 p. m.');
  });
});
