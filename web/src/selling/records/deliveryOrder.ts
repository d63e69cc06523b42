// A prepared delivery order as the sale screen invoices it. The deliveries page owns the full
// record; the screen reads only these fields.
export interface DeliveryOrderLine {
  lineId: string;
  productId: string;
  priceListId: string;
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

export interface DeliveryOrder {
  id: string;
  number: string;
  customerId: string;
  branchId: string;
  locationId: string;
  notes?: string;
  lines: DeliveryOrderLine[];
}
