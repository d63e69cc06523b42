// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { CorrectionPayment } from '../api/correctionRecords';
import { correctionPaymentMode, paymentsForMode, withSingleReference } from './correctionPaymentModes';

const efectivo: PaymentMethod = { id: 'pm-cash', name: ' EFECTIVO ' };
const transferencia: PaymentMethod = { id: 'pm-transfer', name: 'Transferencia', isDefault: true };
const tarjeta: PaymentMethod = { id: 'pm-card', name: 'Tarjeta' };
const methods = [transferencia, efectivo, tarjeta];

describe('the payment mode a correction opens in', () => {
  // The cash method is the one named "efectivo", not the tenant's default method.
  it.each<[string, CorrectionPayment[], string]>([
    ['one cash entry', [{ paymentMethodId: 'pm-cash', amountCop: 5_000 }], 'cash'],
    ['one entry of the default method', [{ paymentMethodId: 'pm-transfer', amountCop: 5_000 }], 'other'],
    ['an entry of a method no longer offered', [{ paymentMethodId: 'pm-credit', amountCop: 5_000 }], 'other'],
    [
      'two entries',
      [
        { paymentMethodId: 'pm-cash', amountCop: 2_000 },
        { paymentMethodId: 'pm-cash', amountCop: 3_000 },
      ],
      'split',
    ],
  ])('%s', (_case, payments, mode) => {
    expect(correctionPaymentMode(payments, methods)).toBe(mode);
  });
});

describe('choosing a payment mode', () => {
  const transfer: CorrectionPayment = { paymentMethodId: 'pm-transfer', amountCop: 4_000, destination: 'Bancolombia', reference: 'T-1' };

  it.each<[string, 'cash' | 'other' | 'split', CorrectionPayment[], CorrectionPayment[]]>([
    ['cash pays the whole total', 'cash', [transfer], [{ paymentMethodId: 'pm-cash', amountCop: 9_001 }]],
    [
      'other takes the first method that is not cash, with what its entry already said',
      'other',
      [{ paymentMethodId: 'pm-cash', amountCop: 1 }, transfer],
      [{ paymentMethodId: 'pm-transfer', amountCop: 9_001, destination: 'Bancolombia', reference: 'T-1' }],
    ],
    [
      'split halves the total, the odd peso on the second entry',
      'split',
      [{ paymentMethodId: 'pm-cash', amountCop: 9_001, reference: 'caja' }],
      [
        { paymentMethodId: 'pm-cash', amountCop: 4_500, reference: 'caja' },
        { paymentMethodId: 'pm-transfer', amountCop: 4_501 },
      ],
    ],
  ])('%s', (_case, mode, payments, expected) => {
    expect(paymentsForMode(mode, payments, methods, 9_001)).toEqual(expected);
  });

  it('splits onto the cash method when it is the only one', () => {
    expect(paymentsForMode('split', [{ paymentMethodId: 'pm-cash', amountCop: 10 }], [efectivo], 10)).toEqual([
      { paymentMethodId: 'pm-cash', amountCop: 5 },
      { paymentMethodId: 'pm-cash', amountCop: 5 },
    ]);
  });

  it('keeps a reference to 120 characters', () => {
    const [entry] = withSingleReference([{ paymentMethodId: 'pm-cash', amountCop: 10 }], 'x'.repeat(130));
    expect(entry?.reference).toHaveLength(120);
  });
});
