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

/** The key sent with a purchase and the content it was sent for. */
export interface HeldPurchaseKey {
  content: string;
  key: string;
}

/**
 * Every retry of the same content carries the same key, so a save whose answer was lost is
 * applied once; changed content gets a new key, so the server never answers it with the earlier
 * purchase. After a success the holder lets the key go (null) and the next purchase gets a new one.
 */
export function purchaseKeyFor(
  held: HeldPurchaseKey | null,
  content: PurchaseRequestContent,
  newKey: () => string = () => crypto.randomUUID(),
): HeldPurchaseKey {
  const text = JSON.stringify(content);
  return held?.content === text ? held : { content: text, key: newKey() };
}
