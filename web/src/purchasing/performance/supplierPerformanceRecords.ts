// How each supplier has served the shop, as the server measures it from the purchases.
export interface SupplierPerformance {
  supplierId: string;
  supplierName: string;
  purchaseCount: number;
  averagePurchaseCop: number;
  totalPurchasedCop: number;
  /** The supplier's share of all purchases, percent. */
  walletSharePercent: number;
  /** Absent without payments. */
  averagePaymentDays?: number | null;
  returnRatePercent: number;
  /** Change of the supplier's costs, percent; absent with a single purchase. */
  costTrendPercent?: number | null;
  deliveryReliabilityPercent?: number | null;
}

export interface SupplierPerformanceAnswer {
  suppliers: SupplierPerformance[];
}
