// The body that saves a purchase, and the key that lets the server apply a retried save once.
import type { PurchasePayment } from '../records/payment';
import type { PurchaseLineDraft, PurchaseRequestContent } from '../records/purchase';
import type { PurchaseWithholding } from '../records/withholding';
import { todayInBogota } from './purchaseText';
import { effectiveWithholdings } from './withholdings';

export interface PurchaseForm {
  supplierId: string;
  supplierInvoiceNumber: string;
  invoiceDate: string;
  deliveredAt: string;
  /** Empty means today. */
  paymentDate: string;
  locationId: string;
  lines: readonly PurchaseLineDraft[];
  payments: readonly PurchasePayment[];
  withholdings: readonly PurchaseWithholding[];
  notes: string;
}

/** The request without its key; absent values are left out. */
export function purchaseRequestContent(form: PurchaseForm, today: string = todayInBogota()): PurchaseRequestContent {
  const [first] = form.payments;
  const credit = form.payments.find((part) => part.paymentType === 'credit');
  return {
    supplierId: form.supplierId,
    supplierInvoiceNumber: form.supplierInvoiceNumber.trim(),
    invoiceDate: form.invoiceDate,
    deliveredAt: form.deliveredAt,
    paymentDate: form.paymentDate || today,
    locationId: form.locationId,
    lines: form.lines.map(({ productId, quantity, taxApplies, taxRate, unitCostBeforeTaxCop }) => ({
      productId,
      quantity,
      taxApplies,
      taxRate,
      unitCostBeforeTaxCop,
    })),
    paymentType: first?.paymentType ?? 'cash',
    ...(first && first.paymentType !== 'credit' && first.paymentMethodId ? { paymentMethodId: first.paymentMethodId } : {}),
    creditDays: credit?.creditDays ?? 0,
    ...(form.payments.length > 1 ? { payments: form.payments.map((part) => ({ ...part })) } : {}),
    withholdings: effectiveWithholdings(form.withholdings).map(({ baseCop, concept, customName, percentage }) => ({ baseCop, concept, customName, percentage })),
    ...(form.notes !== '' ? { notes: form.notes } : {}),
  };
}
