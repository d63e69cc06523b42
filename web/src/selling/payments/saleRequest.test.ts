import { describe, expect, it } from 'vitest';
import { derivePaymentValues, initialPaymentState, type PaymentDialogState } from './paymentDialogState';
import { anticipo, efectivo, fiftyThousandLines, paymentContext, transferencia } from './paymentFixtures.testing';
import { buildCreateSaleRequest, type SaleRequestInput } from './saleRequest';

const context = paymentContext();
const requestId = '7f0c2a9e-3b1d-4c5e-9a8f-1d2e3f4a5b6c';

function requestText(state: PaymentDialogState, overrides: Partial<SaleRequestInput> = {}): string {
  return JSON.stringify(
    buildCreateSaleRequest({
      requestId,
      branchId: 'branch-centro',
      customerId: 'cust-lucia',
      invoiceType: 'remittance',
      lines: fiftyThousandLines,
      locationId: 'loc-principal',
      observations: '',
      priceListId: 'list-general',
      sellerId: 'seller-ana',
      state,
      derived: derivePaymentValues(state, context),
      ...overrides,
    }),
  );
}

describe('the body of a new sale', () => {
  it('writes a cash sale in a fixed member order, leaving absent members out', () => {
    const state = { ...initialPaymentState(context), receivedCop: 100_000 };
    expect(requestText(state, { observations: '   ' })).toBe(
      '{"requestId":"7f0c2a9e-3b1d-4c5e-9a8f-1d2e3f4a5b6c","branchId":"branch-centro","customerId":"cust-lucia",' +
        '"documentType":"remittance","invoiceDiscountPercent":0,' +
        '"lines":[{"discountPercent":0,"productId":"arroz","quantity":2,"unitPriceCop":25000}],' +
        '"locationId":"loc-principal","paymentMethodId":"pm-efectivo","priceListId":"list-general","receivedCop":100000,"sellerId":"seller-ana"}',
    );
  });

  it('writes a split sale of an order with notes, an advance and the payments in their own order', () => {
    const state: PaymentDialogState = {
      ...initialPaymentState(context),
      invoiceDiscountPercent: 0,
      paymentMode: 'split',
      splitCashReceived: 30_000,
      // The editor's changes may leave a payment's members in any order.
      payments: [
        { paymentMethodId: efectivo.id, amountCop: 10_000 },
        { reference: 'T-88', amountCop: 10_000, destination: 'Bancolombia', paymentMethodId: transferencia.id },
        { paymentMethodId: anticipo.id, amountCop: 30_000 },
      ],
    };
    expect(requestText(state, { orderId: 'order-12', observations: 'Pedido 12 · Entregar en portería' })).toBe(
      '{"orderId":"order-12","requestId":"7f0c2a9e-3b1d-4c5e-9a8f-1d2e3f4a5b6c","branchId":"branch-centro","customerId":"cust-lucia",' +
        '"documentType":"remittance","invoiceDiscountPercent":0,' +
        '"lines":[{"discountPercent":0,"productId":"arroz","quantity":2,"unitPriceCop":25000}],' +
        '"locationId":"loc-principal","notes":"Pedido 12 · Entregar en portería",' +
        '"advanceRequestId":"7f0c2a9e-3b1d-4c5e-9a8f-1d2e3f4a5b6c","paymentMethodId":"pm-efectivo",' +
        '"payments":[{"paymentMethodId":"pm-efectivo","amountCop":10000},' +
        '{"paymentMethodId":"pm-transferencia","amountCop":10000,"destination":"Bancolombia","reference":"T-88"},' +
        '{"paymentMethodId":"pm-anticipo","amountCop":30000}],' +
        '"priceListId":"list-general","receivedCop":70000,"sellerId":"seller-ana"}',
    );
  });

  it.each<[string, Partial<PaymentDialogState>, number]>([
    ['another method sends the total, whatever was typed', { paymentMode: 'other', receivedCop: 80_000 }, 50_000],
    ['split payments send the total and the change', { paymentMode: 'split', payments: [{ paymentMethodId: efectivo.id, amountCop: 30_000 }, { paymentMethodId: transferencia.id, amountCop: 20_000 }], splitCashReceived: 40_000 }, 60_000],
    ['cash sends what was received', { receivedCop: 100_000 }, 100_000],
  ])('%s', (_case, changes, receivedCop) => {
    const body = JSON.parse(requestText({ ...initialPaymentState(context), ...changes }));
    expect(body.receivedCop).toBe(receivedCop);
    expect('payments' in body).toBe(changes.paymentMode === 'split');
  });
});
