// The body of a new sale. Its members are written in a fixed order because the money-request id
// is a digest of the body's text: the same sale must always give the same text.
import type { CreateSaleRequest, SalePaymentRequest } from '../../core/records/writeRequests';
import type { InvoiceCartLine, SaleDocumentType } from '../records/invoiceCartLine';
import type { PaymentDerived, PaymentDialogState } from './paymentDialogState';

export interface SaleRequestInput {
  orderId?: string;
  requestId: string;
  branchId: string;
  customerId: string;
  invoiceType: SaleDocumentType;
  lines: readonly Pick<InvoiceCartLine, 'discountPercent' | 'product' | 'quantity' | 'unitPriceCop'>[];
  locationId: string;
  observations: string;
  priceListId: string;
  sellerId: string;
  state: PaymentDialogState;
  derived: PaymentDerived;
}

/** A payment's members in one order, whatever order the editor's changes left them in. */
function orderedPayment(payment: SalePaymentRequest): SalePaymentRequest {
  return {
    paymentMethodId: payment.paymentMethodId,
    amountCop: payment.amountCop,
    ...(payment.destination !== undefined ? { destination: payment.destination } : {}),
    ...(payment.reference !== undefined ? { reference: payment.reference } : {}),
  };
}

export function buildCreateSaleRequest(input: SaleRequestInput): CreateSaleRequest {
  const { state, derived } = input;
  const split = state.paymentMode === 'split';
  return {
    ...(input.orderId ? { orderId: input.orderId } : {}),
    requestId: input.requestId,
    branchId: input.branchId,
    customerId: input.customerId,
    documentType: input.invoiceType,
    invoiceDiscountPercent: state.invoiceDiscountPercent,
    lines: input.lines.map((line) => ({
      discountPercent: line.discountPercent,
      productId: line.product.id,
      quantity: line.quantity,
      unitPriceCop: line.unitPriceCop,
    })),
    locationId: input.locationId,
    ...(input.observations.trim() ? { notes: input.observations } : {}),
    ...(derived.advancePart > 0 ? { advanceRequestId: input.requestId } : {}),
    paymentMethodId: derived.paymentMethodId,
    ...(split ? { payments: state.payments.map(orderedPayment) } : {}),
    priceListId: input.priceListId,
    receivedCop: state.paymentMode === 'cash' ? state.receivedCop : derived.totals.totalCop + (split ? derived.change : 0),
    sellerId: input.sellerId,
  };
}
