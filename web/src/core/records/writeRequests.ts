// The bodies of the offline-capable writes other than the cash register's.

interface SaleLineRequest {
  discountPercent: number;
  productId: string;
  quantity: number;
  unitPriceCop: number;
}

export interface SalePaymentRequest {
  paymentMethodId: string;
  amountCop: number;
  destination?: string;
  reference?: string;
}

/** The body of a new sale and the payload of an offline "sale.create"; members in the order it is written. */
export interface CreateSaleRequest {
  orderId?: string;
  requestId?: string;
  branchId: string;
  customerId: string;
  documentType: 'electronic' | 'remittance';
  invoiceDiscountPercent: number;
  lines: SaleLineRequest[];
  locationId: string;
  notes?: string;
  /** The dialog's requestId, present when an advance pays part of the sale. */
  advanceRequestId?: string;
  paymentMethodId: string;
  /** Split payments only. */
  payments?: SalePaymentRequest[];
  priceListId: string;
  receivedCop: number;
  sellerId: string;
}

export interface PortfolioPaymentRequest {
  requestId: string;
  amountCop: number;
  branchId: string;
  customerId: string;
  note?: string;
  paymentMethodId: string;
}

export interface InventoryMovementLineRequest {
  productId: string;
  quantity: number;
  unitCostCop?: number;
  lot?: string;
  expiresOn?: string;
}

export interface InventoryMovementRequest {
  /** Kept while the content is unchanged, so a retried save is applied once. */
  requestId: string;
  effectiveDate: string;
  invoiceNumber?: string;
  kind: 'entry' | 'exit';
  lines: InventoryMovementLineRequest[];
  locationId: string;
  note?: string;
  reason?: string;
}
