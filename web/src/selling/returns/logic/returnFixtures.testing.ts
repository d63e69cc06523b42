// A small sale and catalogue for the tests of returns.
import { product } from '../../logic/saleFixtures.testing';
import type { Sale, SaleLine } from '../../records/sale';

export const camiseta = product({ id: 'camiseta', name: 'Camiseta básica', reference: 'CAM-01', barcode: '7701', salePriceCop: 10_000 });
export const cafe = product({ id: 'cafe', name: 'Café molido 500 g', reference: 'CAF-500', barcode: '7702', taxRate: 5, salePriceCop: 3_500 });

export function saleLine(overrides: Partial<SaleLine> & Pick<SaleLine, 'productId' | 'quantity' | 'lineTotalCop'>): SaleLine {
  return {
    lineNumber: 1,
    productName: 'Camiseta básica',
    productReference: 'CAM-01',
    barcode: '7701',
    taxRate: 19,
    unitPriceCop: 10_000,
    discountPercent: 0,
    lineDiscountCop: 0,
    invoiceDiscountCop: 0,
    lineTaxCop: 0,
    ...overrides,
  };
}

export function saleOf(lines: SaleLine[], overrides: Partial<Sale> = {}): Sale {
  return {
    id: 'sale-1',
    tenantId: 'tenant-demo',
    number: 'REM-000101',
    documentType: 'remittance',
    status: 'validated',
    soldAt: '2026-12-10T15:00:00.000Z',
    customerId: 'customer-marta',
    customerName: 'Marta Salazar',
    customerDocumentNumber: '52000111',
    branchId: 'branch-centro',
    branchName: 'Sede Centro',
    locationId: 'bodega-principal',
    locationName: 'Bodega principal',
    sellerName: '',
    priceListName: 'General',
    paymentMethodName: 'Efectivo',
    payments: [],
    lines,
    invoiceDiscountPercent: 0,
    totalQuantity: lines.reduce((sum, line) => sum + line.quantity, 0),
    grossTotalCop: 0,
    lineDiscountCop: 0,
    invoiceDiscountCop: 0,
    totalDiscountCop: 0,
    subtotalCop: 0,
    taxCop: 0,
    totalCop: lines.reduce((sum, line) => sum + line.lineTotalCop, 0),
    ...overrides,
  };
}
