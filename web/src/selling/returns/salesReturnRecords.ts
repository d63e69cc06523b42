// The records of a sales return: what the page sends, what the server answers and what a
// customer's credit notes look like when a later sale pays with them.
import type { Product } from '../../inventory';

export type ReturnReason = 'changed_mind' | 'defective' | 'invoice_error' | 'other' | 'wrong_product';

/** The whole remaining part of one product of a sale: taken whole, it gives back what is left of its charge. */
interface RemainingSaleProduct {
  quantity: number;
  amountCop: number;
  /** The average charged per unit, the value the page proposes. */
  unitValueCop: number;
}

/** A line being prepared on the page. */
export interface ReturnDraftLine {
  product: Product;
  /** Up to 3 decimals. */
  quantity: number;
  /** Whole pesos returned per unit, VAT included. */
  unitValueCop: number;
  /** The quantity sold on the invoice, offered as the field's maximum. */
  soldQuantity?: number;
  remaining?: RemainingSaleProduct;
}

export interface CreateSalesReturnRequest {
  branchId: string;
  customerId: string;
  idempotencyKey: string;
  lines: { productId: string; quantity: number; unitValueCop: number }[];
  locationId: string;
  notes: string;
  reason: ReturnReason;
  saleId?: string;
}

interface SalesReturnCreditNote {
  number: string;
  balanceCop: number;
  documentType: 'electronic' | 'internal';
}

interface SalesReturnLine {
  id: string;
  productName: string;
  productReference: string;
  quantity: number;
  unitValueCop: number;
  subtotalCop: number;
  taxCop: number;
  costCop: number;
  totalCop: number;
}

export interface SalesReturn {
  id: string;
  tenantId: string;
  number: string;
  createdAt: string;
  creditNote: SalesReturnCreditNote;
  originalSaleId?: string;
  originalSaleNumber?: string;
  /** Missing for a return made by hand. */
  originalSaleType?: 'electronic' | 'remittance';
  customerName: string;
  customerDocumentNumber: string;
  branchId: string;
  branchName: string;
  locationName: string;
  reason: ReturnReason;
  notes: string;
  createdByName: string;
  lines: SalesReturnLine[];
  totalQuantity: number;
  subtotalCop: number;
  taxCop: number;
  totalCop: number;
  costCop: number;
}

/** A credit note of a customer that still has a balance to pay a sale with. */
export interface CustomerCreditNote {
  id: string;
  number: string;
  /** Whole pesos; a note is used whole. */
  balanceCop: number;
}
