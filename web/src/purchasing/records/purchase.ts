// A purchase from a supplier: the lines of the form, the body that saves it and the saved record.
import type { PurchasePayment, PurchasePaymentType } from './payment';
import type { PurchaseWithholding, WithholdingConcept } from './withholding';

export type PurchaseStatus = 'validated' | 'partially_returned' | 'returned';

export const purchaseStatusLabels: Record<PurchaseStatus, string> = {
  validated: 'Registrada',
  partially_returned: 'Devolución parcial',
  returned: 'Devuelta',
};

/** A line of the form before saving; a product occurs at most once among the lines. */
export interface PurchaseLineDraft {
  name: string;
  productId: string;
  /** Up to 3 decimals. */
  quantity: number;
  reference?: string | null;
  taxApplies: boolean;
  /** Percent. */
  taxRate: number;
  /** Cost of one unit before VAT. */
  unitCostBeforeTaxCop: number;
}

export interface PurchaseLine {
  id: string;
  productId: string;
  productName: string;
  productReference?: string | null;
  barcode?: string | null;
  quantity: number;
  returnedQuantity: number;
  unitCostBeforeTaxCop: number;
  taxRate: number;
  subtotalCop: number;
  taxCop: number;
  totalCop: number;
}

/** What the shop last declared about paying a withholding over to the tax authority. */
export type WithholdingRemittanceStatus = 'unknown' | 'unremitted' | 'remitted';

export interface StoredPurchaseWithholding {
  id: string;
  concept: WithholdingConcept;
  customName?: string | null;
  percentage: number;
  baseCop?: number;
  valueCop: number;
  /** Whether the shop declared it remitted to the tax authority; absent counts as "unknown". */
  remittanceStatus?: WithholdingRemittanceStatus;
  /** The support of the last declaration. */
  remittanceReference?: string | null;
  remittanceRecordedAt?: string | null;
}

export interface Purchase {
  id: string;
  number: string;
  createdAt: string;
  status: PurchaseStatus;
  supplierId: string;
  supplierName: string;
  supplierInvoiceNumber: string;
  locationName: string;
  invoiceDate: string;
  deliveredAt: string;
  /** Due date of a credit purchase, set by the server. */
  dueAt?: string | null;
  paymentType: PurchasePaymentType;
  paymentMethodName?: string | null;
  subtotalCop: number;
  taxCop: number;
  grossTotalCop: number;
  totalWithholdingCop: number;
  netPayableCop: number;
  notes?: string | null;
  lineCount: number;
  lines: PurchaseLine[];
  withholdings: StoredPurchaseWithholding[];
}

/** The body of a new purchase; absent values are left out of the JSON. */
export interface CreatePurchaseRequest {
  supplierId: string;
  supplierInvoiceNumber: string;
  invoiceDate: string;
  deliveredAt: string;
  paymentDate: string;
  locationId: string;
  lines: Pick<PurchaseLineDraft, 'productId' | 'quantity' | 'taxApplies' | 'taxRate' | 'unitCostBeforeTaxCop'>[];
  paymentType: PurchasePaymentType;
  paymentMethodId?: string;
  creditDays: number;
  /** The whole split, only when it has more than one part. */
  payments?: PurchasePayment[];
  withholdings: PurchaseWithholding[];
  notes?: string;
  idempotencyKey: string;
}

/** What a purchase is about: the request without its key. */
export type PurchaseRequestContent = Omit<CreatePurchaseRequest, 'idempotencyKey'>;

export interface CreatePurchaseResponse {
  purchase: Purchase;
}
