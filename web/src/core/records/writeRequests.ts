// The bodies of the offline-capable writes other than the cash register's.

export interface SaleLineRequest {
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

export interface CreateSaleRequest {
  orderId?: string;
  requestId?: string;
  branchId: string;
  customerId: string;
  locationId: string;
  sellerId: string;
  priceListId: string;
  documentType: 'electronic' | 'remittance';
  invoiceDiscountPercent: number;
  lines: SaleLineRequest[];
  notes?: string;
  advanceRequestId?: string;
  paymentMethodId: string;
  payments?: SalePaymentRequest[];
  receivedCop: number;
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
