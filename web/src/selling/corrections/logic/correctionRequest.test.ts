// @vitest-environment node
import { saleCorrectionRequest } from './correctionRequest';

describe('saleCorrectionRequest', () => {
  const lines = [
    { key: 'view-key', productId: 'p-1', quantity: 0.57, unitPriceCop: 1_250, discountPercent: 0, priceListId: 'general', ruleSourcePriceListId: 'general' },
  ];
  const base = {
    expectedRevision: 2,
    requestId: 'req-9',
    internalNote: '  Precio mal digitado  ',
    lines,
    payments: [{ paymentMethodId: 'pm-transfer', amountCop: 713, reference: 'TRX-1' }],
  };

  it('sends an edit in place with keys in order, no view fields and the note trimmed', () => {
    expect(JSON.stringify(saleCorrectionRequest(base))).toBe(
      '{"expectedRevision":2,"requestId":"req-9","internalNote":"Precio mal digitado",' +
        '"lines":[{"productId":"p-1","quantity":0.57,"unitPriceCop":1250,"discountPercent":0}],' +
        '"payments":[{"paymentMethodId":"pm-transfer","amountCop":713,"reference":"TRX-1"}]}',
    );
  });

  it('adds the confirmation and the plan, empty or not, only to a replacement', () => {
    expect(saleCorrectionRequest({ ...base, refundPlan: [] })).toMatchObject({ replacementConfirmed: true, refundPlan: [] });
    expect(Object.keys(saleCorrectionRequest({ ...base, refundPlan: [] })).slice(-2)).toEqual(['replacementConfirmed', 'refundPlan']);
  });
});
