import { describe, expect, it } from 'vitest';
import type { Purchase } from '../records/purchase';
import { savedPurchase } from '../receipt/purchaseFixtures.testing';
import { purchasesWorkbookName, purchasesWorkbookSheets } from './purchasesWorkbook';

const creditPurchase: Purchase = {
  ...savedPurchase,
  id: 'purchase-credit',
  number: 'COMP-0005',
  invoiceDate: '2026-12-12',
  paymentType: 'credit',
  paymentMethodName: null,
  status: 'partially_returned',
  lineCount: 1,
  lines: [{ ...savedPurchase.lines[0]!, quantity: 1.5, subtotalCop: 15_000, taxCop: 2_850, totalCop: 17_850 }],
};

describe('the purchases workbook', () => {
  const [purchases, lines] = purchasesWorkbookSheets([savedPurchase, creditPurchase]);

  it('is named by its period', () => {
    expect(purchasesWorkbookName({ from: '2026-12-01', to: '2026-12-16' })).toBe('resumen-compras-2026-12-01-2026-12-16');
  });

  it('writes one row per purchase, amounts as numbers, credit as "Crédito" and the status label', () => {
    expect(purchases!.name).toBe('Compras');
    expect(purchases!.rows).toEqual([
      ['Fecha', 'Compra', 'Proveedor', 'Factura proveedor', 'Sucursal / bodega', 'Productos', 'Subtotal', 'IVA', 'Total compra', 'Retenciones', 'Neto pagado o por pagar', 'Forma de pago', 'Estado'],
      ['2026-12-15', 'COMP-0004', 'Tostadores del Valle S.A.S.', 'FV-8812', 'Bodega principal', 3, 25_750, 3_988, 29_738, 644, 29_094, 'Efectivo', 'Registrada'],
      ['2026-12-12', 'COMP-0005', 'Tostadores del Valle S.A.S.', 'FV-8812', 'Bodega principal', 1, 25_750, 3_988, 29_738, 644, 29_094, 'Crédito', 'Devolución parcial'],
    ]);
  });

  it('writes one row per purchase line with its purchase, fractional quantities as numbers and an empty missing reference', () => {
    expect(lines!.name).toBe('Productos comprados');
    expect(lines!.rows).toEqual([
      ['Fecha', 'Compra', 'Proveedor', 'Producto', 'Referencia', 'Cantidad', 'Costo antes de IVA', 'IVA', 'Total'],
      ['2026-12-15', 'COMP-0004', 'Tostadores del Valle S.A.S.', 'Café molido 500 g', 'CAF-500', 2, 10_000, 3_800, 23_800],
      ['2026-12-15', 'COMP-0004', 'Tostadores del Valle S.A.S.', 'Azúcar 1 kg', '', 3, 1_250, 188, 3_938],
      ['2026-12-15', 'COMP-0004', 'Tostadores del Valle S.A.S.', 'Filtros de papel', '', 4, 500, 0, 2_000],
      ['2026-12-12', 'COMP-0005', 'Tostadores del Valle S.A.S.', 'Café molido 500 g', 'CAF-500', 1.5, 10_000, 2_850, 17_850],
    ]);
  });
});
