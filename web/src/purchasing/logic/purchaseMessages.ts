// What the operator reads after a save of a purchase, good or bad.
import type { PurchasePayment } from '../records/payment';
import type { Purchase } from '../records/purchase';
import { sumQuantities } from './purchaseTotals';
import { formatPurchaseCop, formatPurchaseQuantity } from './purchaseText';

export const purchaseSaveTexts = {
  invalidSplit: 'Distribuye el valor hasta completar exactamente la compra.',
  saveFailed: 'No pudimos validar la compra.',
  duplicateInvoice: 'Esta factura ya está registrada para este proveedor. Revisa el número de la factura e intenta nuevamente.',
  failureTitle: 'Revisa la factura del proveedor',
  paymentRecorded: 'El pago quedó registrado.',
} as const;

/**
 * The payable is the credit part of the split, wherever it stands and whatever else the split
 * holds, not the whole net.
 */
export function purchaseSavedMessage(purchase: Purchase, payments: readonly PurchasePayment[]): string {
  const units = sumQuantities(purchase.lines.map((line) => line.quantity));
  const saved = `¡Compra ${purchase.number} lista! El inventario sumó ${formatPurchaseQuantity(units)} unidad(es). `;
  const credit = payments.find((part) => part.paymentType === 'credit');
  if (!credit) return saved + purchaseSaveTexts.paymentRecorded;
  return `${saved}Cuenta por pagar creada por ${formatPurchaseCop(credit.amountCop)} con vencimiento ${purchase.dueAt ?? ''}.`;
}

const duplicateInvoicePattern = /PURCHASE_ALREADY_EXISTS|duplicate key|factura.*registrada/is;

function isDuplicateInvoiceMessage(message: string): boolean {
  return duplicateInvoicePattern.test(message);
}

/** The error's own message, or the fixed sentence for a supplier invoice already registered. */
export function purchaseFailureMessage(error: unknown): string {
  const message = error instanceof Error && error.message ? error.message : purchaseSaveTexts.saveFailed;
  return isDuplicateInvoiceMessage(message) ? purchaseSaveTexts.duplicateInvoice : message;
}
