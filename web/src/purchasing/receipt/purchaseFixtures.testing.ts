// A saved purchase from Tostadores del Valle with three lines and one withholding, as the receipt
// tests start from.
import type { Purchase } from '../records/purchase';

export const savedPurchase: Purchase = {
  id: 'b7e1c2d3-4f5a-4b6c-8d7e-9f0a1b2c3d4e',
  number: 'COMP-0004',
  createdAt: '2026-12-16T15:05:00.000Z',
  status: 'validated',
  supplierId: 'supplier-tostadores',
  supplierName: 'Tostadores del Valle S.A.S.',
  supplierInvoiceNumber: 'FV-8812',
  locationName: 'Bodega principal',
  invoiceDate: '2026-12-15',
  deliveredAt: '2026-12-16',
  dueAt: null,
  paymentType: 'cash',
  paymentMethodName: 'Efectivo',
  subtotalCop: 25_750,
  taxCop: 3_988,
  grossTotalCop: 29_738,
  totalWithholdingCop: 644,
  netPayableCop: 29_094,
  notes: null,
  lineCount: 3,
  lines: [
    { id: 'line-1', productId: 'p-cafe', productName: 'Café molido 500 g', productReference: 'CAF-500', barcode: '7701234567890', quantity: 2, returnedQuantity: 0, unitCostBeforeTaxCop: 10_000, taxRate: 19, subtotalCop: 20_000, taxCop: 3_800, totalCop: 23_800 },
    { id: 'line-2', productId: 'p-azucar', productName: 'Azúcar 1 kg', productReference: null, barcode: '7709876543210', quantity: 3, returnedQuantity: 0, unitCostBeforeTaxCop: 1_250, taxRate: 5, subtotalCop: 3_750, taxCop: 188, totalCop: 3_938 },
    { id: 'line-3', productId: 'p-filtro', productName: 'Filtros de papel', productReference: null, barcode: null, quantity: 4, returnedQuantity: 0, unitCostBeforeTaxCop: 500, taxRate: 0, subtotalCop: 2_000, taxCop: 0, totalCop: 2_000 },
  ],
  withholdings: [
    { id: 'wh-1', concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage: 2.5, baseCop: 25_750, valueCop: 644, remittanceStatus: 'unknown' },
  ],
};
