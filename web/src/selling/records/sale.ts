import type { SaleDocumentType } from './invoiceCartLine';

export interface SalePayment {
  paymentMethodId: string;
  paymentMethodName: string;
  amountCop: number;
  destination?: string;
  reference?: string;
  /** True for the part left on the customer's account. */
  isCredit: boolean;
}

export interface SaleLine {
  lineNumber: number;
  productId: string;
  productName: string;
  productReference: string;
  barcode: string;
  taxRate: number;
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
  lineDiscountCop: number;
  invoiceDiscountCop: number;
  lineTaxCop: number;
  lineTotalCop: number;
  unitCostCop?: number;
  lineCostCop?: number;
}

/** A sale's amounts in whole pesos, as the cart works them out and the server records them. */
export interface SaleTotals {
  grossTotalCop: number;
  lineDiscountCop: number;
  invoiceDiscountCop: number;
  totalDiscountCop: number;
  subtotalCop: number;
  taxCop: number;
  totalCop: number;
}

/** What one earlier return took of one product of a sale. */
interface SaleReturnedLine {
  productId: string;
  quantity: number;
  totalCop: number;
}

/** A sale as created, listed and read back from the server. */
export interface Sale extends SaleTotals {
  id: string;
  tenantId: string;
  /** The document number the server assigned. */
  number: string;
  documentType: SaleDocumentType;
  /** "cancelled" marks a sale voided internally; any other value is a valid sale. */
  status: string;
  soldAt: string;
  customerId: string;
  customerName: string;
  customerDocumentNumber: string;
  branchId: string;
  branchName: string;
  locationId: string;
  locationName: string;
  sellerName: string;
  /** The list and method the sale started from; older records may lack them. */
  priceListId?: string;
  priceListName: string;
  paymentMethodId?: string;
  paymentMethodName: string;
  createdByUserId?: string;
  createdByName?: string;
  payments: SalePayment[];
  /** The amount sold on credit; 0 or absent when none. */
  creditPrincipalCop?: number;
  notes?: string;
  lines: SaleLine[];
  invoiceDiscountPercent: number;
  totalQuantity: number;
  costCop?: number;
  profitCop?: number;
  /** False when the operator may not see costs. */
  costsVisible?: boolean;
  /** The lines of the returns already made from this sale. */
  returnedLines?: SaleReturnedLine[];
}
