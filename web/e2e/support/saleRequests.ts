// A cash remittance of one line at Sede Centro, paid exactly, as the sale screen sends it.
export function remittanceSale(line: { productId: string; quantity: number; unitPriceCop: number }, extra: Record<string, unknown> = {}) {
  return {
    branchId: 'branch-centro',
    customerId: 'customer-final',
    locationId: 'location-bodega',
    sellerId: 'seller-ana',
    priceListId: 'list-general',
    documentType: 'remittance',
    invoiceDiscountPercent: 0,
    lines: [{ discountPercent: 0, ...line }],
    paymentMethodId: 'pm-efectivo',
    receivedCop: line.quantity * line.unitPriceCop,
    ...extra,
  };
}
