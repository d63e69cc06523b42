// @vitest-environment node
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { correctionPaymentMethods } from './correctionPaymentMethods';

describe('correctionPaymentMethods', () => {
  const methods: PaymentMethod[] = [
    { id: 'pm-cash', name: 'Efectivo', isDefault: true },
    { id: 'pm-transfer', name: 'Transferencia' },
    { id: 'pm-fiado', name: 'Fiado' },
    { id: 'pm-own', name: ' CRÉDITO propio ' },
    { id: 'pm-note', name: 'Nota Crédito' },
    { id: 'pm-advance', name: 'Anticipó' },
  ];
  const ids = (list: PaymentMethod[]) => list.map((method) => method.id);

  it.each([
    ['in place, without the credit method of the settings nor the balance methods by name', { paymentMethodId: 'pm-fiado' }, false, ['pm-cash', 'pm-transfer']],
    ['in place, with no credit settings', undefined, false, ['pm-cash', 'pm-transfer', 'pm-fiado']],
    ['in a replacement, every method', { paymentMethodId: 'pm-fiado' }, true, ['pm-cash', 'pm-transfer', 'pm-fiado', 'pm-own', 'pm-note', 'pm-advance']],
  ])('%s', (_case, creditSettings, replacement, expected) => {
    expect(ids(correctionPaymentMethods(methods, creditSettings, replacement))).toEqual(expected);
  });
});
