// A deterministic year of sales for the report benchmark: 20,000 sales with 50,000 lines (two or
// three each) and 1,000 returns, the same every run (a seeded generator, no Math.random).

function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    // mulberry32
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const customers = ['Ferretería El Tornillo', 'María José Peña', 'Distribuciones Andinas S.A.S.', 'Café & Té "La Esquina"', 'Consumidor final'];
const products = ['Tornillo 1/4 x 2"', 'Martillo de uña', 'Cinta métrica 5 m', 'Pintura blanca <galón>', 'Taladro percutor', 'Brocha 2"'];
const methods = ['Efectivo', 'Nequi', 'Tarjeta débito', 'Transferencia'];
const reasons = ['changed_mind', 'defective', 'invoice_error', 'other', 'wrong_product'];
const yearStart = Date.UTC(2025, 0, 1, 13);
const yearMs = 365 * 86_400_000;

export function salesReportData({ saleCount = 20_000, lineCount = 50_000, returnCount = 1_000 } = {}) {
  const random = seededRandom(20250101);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const sales = [];
  let linesLeft = lineCount;
  for (let i = 0; i < saleCount; i += 1) {
    const salesLeft = saleCount - i;
    const count = Math.max(1, Math.round(linesLeft / salesLeft + (random() - 0.5)));
    linesLeft -= count;
    const electronic = i % 3 === 0;
    const lines = [];
    for (let n = 0; n < count; n += 1) {
      const quantity = 1 + Math.floor(random() * 6) + (random() < 0.1 ? 0.25 : 0);
      const unitPriceCop = 1000 + Math.floor(random() * 200) * 500;
      const gross = Math.round(quantity * unitPriceCop);
      const lineDiscountCop = random() < 0.2 ? Math.round(gross * 0.05) : 0;
      const lineTotalCop = gross - lineDiscountCop;
      const lineTaxCop = electronic ? Math.round((lineTotalCop * 19) / 119) : 0;
      const name = pick(products);
      lines.push({
        lineNumber: n + 1,
        productId: `p-${name.length}`,
        productName: name,
        productReference: `REF-${(i * 7 + n) % 900}`,
        barcode: String(7700000000000 + ((i * 13 + n) % 100000)),
        taxRate: electronic ? 19 : 0,
        quantity,
        unitPriceCop,
        discountPercent: lineDiscountCop ? 5 : 0,
        lineDiscountCop,
        invoiceDiscountCop: 0,
        lineTaxCop,
        lineTotalCop,
        unitCostCop: Math.round(unitPriceCop * 0.6),
        lineCostCop: Math.round(quantity * unitPriceCop * 0.6),
      });
    }
    const sum = (field) => lines.reduce((total, line) => total + line[field], 0);
    const totalCop = sum('lineTotalCop');
    const taxCop = sum('lineTaxCop');
    const costCop = sum('lineCostCop');
    const split = random() < 0.3;
    const firstPayment = split ? Math.round(totalCop / 2) : totalCop;
    sales.push({
      id: `sale-${i}`,
      tenantId: 'tenant-1',
      number: `${electronic ? 'FE' : 'R'}-${100000 + i}`,
      documentType: electronic ? 'electronic' : 'remittance',
      status: i % 97 === 0 ? 'cancelled' : 'completed',
      soldAt: new Date(yearStart + Math.floor((i / saleCount) * yearMs) + Math.floor(random() * 36_000_000)).toISOString(),
      customerId: `c-${i % 500}`,
      customerName: pick(customers),
      customerDocumentNumber: String(900000000 + (i % 500)),
      branchId: 'b-1',
      branchName: 'Centro',
      locationId: 'l-1',
      locationName: 'Bodega principal',
      sellerName: i % 2 ? 'Ana' : 'Carlos',
      priceListName: 'Detal',
      paymentMethodName: methods[0],
      payments: split
        ? [
            { paymentMethodId: 'm-0', paymentMethodName: methods[0], amountCop: firstPayment, isCredit: false },
            { paymentMethodId: 'm-1', paymentMethodName: pick(methods), amountCop: totalCop - firstPayment, isCredit: false },
          ]
        : [{ paymentMethodId: 'm-0', paymentMethodName: pick(methods), amountCop: totalCop, isCredit: false }],
      notes: i % 10 === 0 ? 'Entrega a domicilio' : '',
      lines,
      invoiceDiscountPercent: 0,
      totalQuantity: sum('quantity'),
      grossTotalCop: totalCop + sum('lineDiscountCop'),
      lineDiscountCop: sum('lineDiscountCop'),
      invoiceDiscountCop: 0,
      totalDiscountCop: sum('lineDiscountCop'),
      subtotalCop: totalCop - taxCop,
      taxCop,
      totalCop,
      costCop,
      profitCop: totalCop - taxCop - costCop,
      costsVisible: true,
    });
  }

  const returns = [];
  for (let r = 0; r < returnCount; r += 1) {
    const sale = sales[(r * 19) % saleCount];
    const line = sale.lines[0];
    const quantity = 1;
    const unitValueCop = Math.round(line.lineTotalCop / line.quantity);
    const taxCop = sale.documentType === 'electronic' ? Math.round((unitValueCop * 19) / 119) : 0;
    const manual = r % 20 === 0;
    returns.push({
      id: `return-${r}`,
      tenantId: 'tenant-1',
      number: `DV-${r + 1}`,
      createdAt: new Date(Date.parse(sale.soldAt) + 86_400_000).toISOString(),
      creditNote: { number: `NC-${r + 1}`, balanceCop: unitValueCop, documentType: 'credit_note' },
      originalSaleId: manual ? undefined : sale.id,
      originalSaleNumber: manual ? undefined : sale.number,
      originalSaleType: manual ? undefined : sale.documentType,
      customerName: sale.customerName,
      customerDocumentNumber: sale.customerDocumentNumber,
      branchId: 'b-1',
      branchName: 'Centro',
      locationName: 'Bodega principal',
      reason: reasons[r % reasons.length],
      notes: '',
      createdByName: 'Ana',
      lines: [
        {
          id: `return-line-${r}`,
          productName: line.productName,
          productReference: line.productReference,
          quantity,
          unitValueCop,
          subtotalCop: unitValueCop - taxCop,
          taxCop,
          costCop: line.unitCostCop,
          totalCop: unitValueCop,
        },
      ],
      totalQuantity: quantity,
      subtotalCop: unitValueCop - taxCop,
      taxCop,
      totalCop: unitValueCop,
      costCop: line.unitCostCop,
    });
  }
  return { sales, returns };
}
