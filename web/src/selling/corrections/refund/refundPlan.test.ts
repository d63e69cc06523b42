// @vitest-environment node
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { refundPaymentMethods, refundPlanFromRows, refundPlanIsValid, type RefundRow } from './refundPlan';

const methods: PaymentMethod[] = [
  { id: 'pm-cash', name: 'Efectivo', isDefault: true },
  { id: 'pm-transfer', name: 'Transferencia' },
  { id: 'pm-note', name: ' Nota Crédito ' },
  { id: 'pm-advance', name: 'ANTICIPO' },
  { id: 'pm-own-credit', name: 'Crédito propio' },
];

const row = (method: string, amount: string, reference = ''): RefundRow => ({ method, amount, reference });
const cashRows = (count: number, each: number) => Array.from({ length: count }, () => row('pm-cash', String(each)));

describe('refundPaymentMethods', () => {
  it('leaves out the balance methods by their folded name, whatever their accents, case or blanks', () => {
    expect(refundPaymentMethods(methods).map((method) => method.id)).toEqual(['pm-cash', 'pm-transfer']);
  });
});

describe('refundPlanIsValid', () => {
  it.each<[string, RefundRow[], number, boolean, boolean]>([
    ['nothing to give back, whatever the rows', [row('', 'abc')], 0, false, true],
    ['nothing to give back, no rows', [], 0, false, true],
    ['cash and credit note adding up', [row('pm-cash', '50000'), row('credit_note', '20000')], 70_000, true, true],
    ['a credit note where it is not allowed', [row('pm-cash', '50000'), row('credit_note', '20000')], 70_000, false, false],
    ['rows short of the amount', [row('pm-cash', '50000'), row('pm-transfer', '19999')], 70_000, true, false],
    ['rows over the amount', [row('pm-cash', '70001')], 70_000, true, false],
    ['no method chosen', [row('', '70000')], 70_000, true, false],
    ['a method refunds cannot use (advance)', [row('pm-advance', '70000')], 70_000, true, false],
    ['the credit-note payment method in place of the internal note', [row('pm-note', '70000')], 70_000, true, false],
    ['the own-credit method', [row('pm-own-credit', '70000')], 70_000, true, false],
    ['a method the tenant does not have', [row('pm-gone', '70000')], 70_000, true, false],
    ['fractional amounts adding up', [row('pm-cash', '0.5'), row('pm-transfer', '69999.5')], 70_000, true, false],
    ['an empty amount', [row('pm-cash', '70000'), row('pm-transfer', '')], 70_000, true, false],
    ['a zero row beside the full amount', [row('pm-cash', '70000'), row('pm-transfer', '0')], 70_000, true, false],
    ['a negative row making up the sum', [row('pm-cash', '70001'), row('pm-transfer', '-1')], 70_000, true, false],
    ['no rows for an amount', [], 70_000, true, false],
    ['twelve rows adding up', cashRows(12, 1_000), 12_000, false, true],
    ['thirteen rows adding up', cashRows(13, 1_000), 13_000, false, false],
    ['the largest amount per row', [row('pm-cash', '999999999999')], 999_999_999_999, false, true],
    ['above the largest amount per row', [row('pm-cash', '1000000000000')], 1_000_000_000_000, false, false],
  ])('%s', (_case, rows, amount, creditNoteAllowed, valid) => {
    expect(refundPlanIsValid(rows, amount, methods, creditNoteAllowed)).toBe(valid);
  });
});

describe('refundPlanFromRows', () => {
  it('gives an empty plan when there is nothing to give back', () => {
    expect(refundPlanFromRows([row('pm-cash', '5000')], 0)).toEqual([]);
  });

  it('turns the rows in order into payment and credit-note entries with trimmed references', () => {
    const rows = [row('pm-cash', '50000', '  caja 1 '), row('credit_note', '15000', ' '), row('pm-transfer', '5000', ' TRX-77 ')];
    expect(refundPlanFromRows(rows, 70_000)).toEqual([
      { kind: 'payment', paymentMethodId: 'pm-cash', amountCop: 50_000, reference: 'caja 1' },
      { kind: 'credit_note', amountCop: 15_000, reference: '' },
      { kind: 'payment', paymentMethodId: 'pm-transfer', amountCop: 5_000, reference: 'TRX-77' },
    ]);
  });
});
