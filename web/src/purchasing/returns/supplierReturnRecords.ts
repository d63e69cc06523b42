// Units of a purchase that go back to the supplier: the reasons, the body that records a return
// and the record the server keeps.

export type SupplierReturnReason = 'defective' | 'expired' | 'incorrect_quantity' | 'incorrect_product' | 'invoice_error' | 'other';

/** The reasons as the form lists them; a new return starts on the first. */
export const supplierReturnReasons: readonly { reason: SupplierReturnReason; label: string }[] = [
  { reason: 'defective', label: 'Producto defectuoso' },
  { reason: 'expired', label: 'Vencido' },
  { reason: 'incorrect_quantity', label: 'Cantidad incorrecta' },
  { reason: 'incorrect_product', label: 'Producto incorrecto' },
  { reason: 'invoice_error', label: 'Error de factura' },
  { reason: 'other', label: 'Otro' },
];

/** The voucher words some reasons differently from the form. */
export const supplierReturnReasonLabels: Record<SupplierReturnReason, string> = {
  defective: 'Producto defectuoso',
  expired: 'Producto vencido',
  incorrect_quantity: 'Cantidad incorrecta',
  incorrect_product: 'Producto incorrecto',
  invoice_error: 'Error en factura',
  other: 'Otro motivo',
};

interface SupplierReturnRequestLine {
  productId: string;
  /** The purchase line's id. */
  purchaseLineId: string;
  /** Above 0, up to 3 decimals. */
  quantity: number;
}

/** What a return is about: the request without its key. */
export interface SupplierReturnContent {
  purchaseId: string;
  reason: SupplierReturnReason;
  returnedAt: string;
  /** In the purchase's line order, only lines with a quantity above 0. */
  lines: SupplierReturnRequestLine[];
}

export interface CreateSupplierReturnRequest extends SupplierReturnContent {
  idempotencyKey: string;
}

export interface SupplierReturnLine {
  id: string;
  productId: string;
  productName: string;
  productReference?: string | null;
  purchaseLineId: string;
  quantity: number;
  taxRate: number;
  unitCostBeforeTaxCop: number;
  totalCop: number;
}

export interface SupplierReturn {
  id: string;
  number: string;
  returnedAt: string;
  supplierName: string;
  purchaseNumber: string;
  reason: SupplierReturnReason;
  supplierCreditNoteReference?: string | null;
  notes?: string | null;
  totalQuantity: number;
  /** Value returned. */
  totalCop: number;
  /** What the payable was reduced by. */
  accountPayableAdjustmentCop: number;
  /** Withholding not yet remitted that was reversed. */
  withholdingReversedCop?: number | null;
  /** Withholding already remitted or declared, awaiting an authorised reconciliation. */
  reconciliationPendingCop?: number | null;
  /** Net value settled with the supplier. */
  settlementCop?: number | null;
  /** Balance in the tenant's favour with the supplier. */
  supplierCreditCop: number;
  lines?: SupplierReturnLine[];
}

export interface CreateSupplierReturnResponse {
  supplierReturn: SupplierReturn;
}

export interface SupplierReturnsAnswer {
  returns: SupplierReturn[];
}
