// The fields of catalogue records and stock movements that the inventory workbooks read; the
// full records fit these shapes. Costs may be absent when the operator may not see them.

interface ReportProductPrice {
  priceListId: string;
  priceCop: number;
}

export interface ReportProduct {
  name: string;
  reference: string;
  barcode?: string | null;
  groupId?: string | null;
  taxRate: number;
  costPriceCop?: number | null;
  salePriceCop: number;
  stock: number;
  priceLists?: readonly ReportProductPrice[] | null;
}

export interface ReportPriceList {
  id: string;
  name: string;
}

export interface ReportProductGroup {
  id: string;
  name: string;
}

interface ReportMovementLine {
  productName: string;
  productReference: string;
  barcode?: string | null;
  quantity: number;
  unitCostCop?: number | null;
  totalValueCop?: number | null;
  lot?: string | null;
  expiresOn?: string | null;
}

export interface ReportMovement {
  number: string;
  kind: string;
  effectiveDate: string;
  createdAt: string;
  locationName: string;
  invoiceNumber?: string | null;
  reason?: string | null;
  note?: string | null;
  lineCount: number;
  totalQuantity: number;
  totalValueCop?: number | null;
  costsVisible?: boolean | null;
  lines: readonly ReportMovementLine[];
}
