// Small report data whose figures the tests work out by hand.
import type { ReportMovement, ReportPriceList, ReportProduct, ReportProductGroup } from './inventoryRecords';
import type { ReportPortfolio, ReportReceivable } from './portfolioRecords';
import type { ReportSale, ReportSaleLine, ReportSalesReturn } from './salesRecords';

const saleContext = {
  customerName: 'Ferretería El Tornillo',
  customerDocumentNumber: '900123456',
  branchName: 'Centro',
  locationName: 'Bodega principal',
  sellerName: 'Ana',
  priceListName: 'Detal',
  paymentMethodName: 'Efectivo',
};

function line(fields: Partial<ReportSaleLine> & Pick<ReportSaleLine, 'productName' | 'quantity' | 'lineTotalCop'>): ReportSaleLine {
  return {
    productReference: `REF-${fields.productName.slice(0, 3).toUpperCase()}`,
    barcode: '7701234567890',
    unitPriceCop: 0,
    lineDiscountCop: 0,
    invoiceDiscountCop: 0,
    lineTaxCop: 0,
    lineCostCop: 0,
    ...fields,
  };
}

/** A remittance with two lines and split payments. */
export const remittanceSale: ReportSale = {
  ...saleContext,
  number: 'R-1',
  documentType: 'remittance',
  status: 'completed',
  soldAt: '2026-03-05T15:00:00Z',
  payments: [
    { paymentMethodName: 'Efectivo', amountCop: 20000 },
    { paymentMethodName: 'Nequi', amountCop: 5000 },
  ],
  notes: 'Entrega en mostrador',
  lines: [
    line({ productName: 'Martillo', quantity: 2, unitPriceCop: 10000, lineDiscountCop: 1000, lineTotalCop: 19000, lineCostCop: 12000 }),
    line({ productName: 'Cinta', quantity: 1.5, unitPriceCop: 4000, lineTotalCop: 6000, lineCostCop: 3000 }),
  ],
  totalQuantity: 3.5,
  grossTotalCop: 26000,
  totalDiscountCop: 1000,
  subtotalCop: 25000,
  taxCop: 0,
  totalCop: 25000,
  costCop: 15000,
  profitCop: 10000,
  costsVisible: true,
};

/** An electronic invoice with a 10 % invoice discount and no payments list. */
export const electronicSale: ReportSale = {
  ...saleContext,
  number: 'FE-1',
  documentType: 'electronic',
  status: 'completed',
  soldAt: '2026-03-06T01:15:00Z',
  paymentMethodName: 'Tarjeta',
  lines: [
    line({ productName: 'Taladro', quantity: 1, unitPriceCop: 119000, invoiceDiscountCop: 11900, lineTaxCop: 17100, lineTotalCop: 107100, lineCostCop: 60000 }),
  ],
  totalQuantity: 1,
  grossTotalCop: 119000,
  totalDiscountCop: 11900,
  subtotalCop: 90000,
  taxCop: 17100,
  totalCop: 107100,
  costCop: 60000,
  profitCop: 30000,
  costsVisible: true,
};

/** A remittance voided internally: listed, never counted. */
export const cancelledSale: ReportSale = {
  ...saleContext,
  number: 'R-2',
  documentType: 'remittance',
  status: 'cancelled',
  soldAt: '2026-03-20T21:00:00Z',
  payments: [],
  notes: 'Cliente desistió',
  lines: [line({ productName: 'Pintura', quantity: 4, unitPriceCop: 5000, lineTotalCop: 20000, lineCostCop: 8000 })],
  totalQuantity: 4,
  grossTotalCop: 20000,
  totalDiscountCop: 0,
  subtotalCop: 20000,
  taxCop: 0,
  totalCop: 20000,
  costCop: 8000,
  profitCop: 12000,
  costsVisible: true,
};

export const fixtureSales = [remittanceSale, electronicSale, cancelledSale];

/** Returns part of the electronic invoice, at 23:30 Bogota time on the last day of March. */
export const electronicReturn: ReportSalesReturn = {
  createdAt: '2026-04-01T04:30:00Z',
  creditNote: { number: 'NC-1' },
  originalSaleNumber: 'FE-1',
  originalSaleType: 'electronic',
  customerName: 'Ferretería El Tornillo',
  customerDocumentNumber: '900123456',
  branchName: 'Centro',
  locationName: 'Bodega principal',
  reason: 'defective',
  notes: 'Motor no arranca',
  createdByName: 'Carlos',
  lines: [
    { productName: 'Taladro', productReference: 'REF-TAL', quantity: 1, unitValueCop: 35700, subtotalCop: 30000, taxCop: 5700, costCop: 20000, totalCop: 35700 },
  ],
  subtotalCop: 30000,
  taxCop: 5700,
  totalCop: 35700,
  costCop: 20000,
};

/** The same return made by hand, with no invoice behind it. */
export const manualReturn: ReportSalesReturn = {
  ...electronicReturn,
  creditNote: { number: 'NC-2' },
  originalSaleNumber: undefined,
  originalSaleType: undefined,
  reason: 'unknown_reason',
  notes: undefined,
};

function receivable(fields: Partial<ReportReceivable> & Pick<ReportReceivable, 'saleNumber' | 'issuedAt'>): ReportReceivable {
  return {
    customerId: 'c1',
    customerName: 'María José Peña',
    customerDocumentNumber: '52123456',
    dueAt: '2026-03-31',
    principalCop: 100000,
    interestCop: 5000,
    totalDueCop: 105000,
    paidCop: 0,
    balanceCop: 105000,
    status: 'current',
    ...fields,
  };
}

export const portfolioFrom = '2026-03-01';
export const portfolioTo = '2026-03-31';

export const fixturePortfolio: ReportPortfolio = {
  receivables: [
    receivable({ saleNumber: 'R-10', issuedAt: '2026-03-02T15:00:00Z', paidCop: 20000, balanceCop: 85000 }),
    receivable({ saleNumber: 'R-11', issuedAt: '2026-03-01T14:00:00Z', dueAt: '2026-02-28', principalCop: 40000, interestCop: 0, totalDueCop: 40000, paidCop: 10000, balanceCop: 30000, status: 'overdue' }),
    receivable({ saleNumber: 'R-12', issuedAt: '2026-04-01T04:30:00Z', dueAt: '', principalCop: 10000, interestCop: 0, totalDueCop: 10000, balanceCop: 10000 }),
    receivable({ saleNumber: 'R-13', issuedAt: '2026-03-03T15:00:00Z', dueAt: '2026-03-01', principalCop: 8000, interestCop: 0, totalDueCop: 8000, paidCop: 8000, balanceCop: 0, status: 'paid' }),
    receivable({ saleNumber: 'R-9', issuedAt: '2026-02-15T15:00:00Z', dueAt: '2026-01-01', customerId: 'c3', customerName: 'Distribuciones Andinas', status: 'overdue' }),
  ],
  payments: [
    {
      id: 'pay-1',
      receiptNumber: 'RC-1',
      receivedAt: '2026-03-10T15:00:00Z',
      customerName: 'María José Peña',
      customerDocumentNumber: '52123456',
      branchName: 'Centro',
      paymentMethodName: 'Efectivo',
      amountCop: 30000,
      remainingBalanceAfterCop: 125000,
      allocations: [
        { saleNumber: 'R-10', amountCop: 20000 },
        { saleNumber: 'R-11', amountCop: 10000 },
      ],
      note: 'Abono parcial',
      status: 'applied',
    },
    {
      id: 'pay-2',
      receivedAt: '2026-03-12T15:00:00Z',
      customerName: 'María José Peña',
      branchName: 'Centro',
      paymentMethodName: 'Nequi',
      amountCop: 5000,
      status: 'voided',
      voidedAt: '2026-03-13T15:00:00Z',
      voidReason: 'Error de digitación',
    },
    {
      id: 'pay-3',
      receiptNumber: 'RC-3',
      receivedAt: '2026-04-02T15:00:00Z',
      customerName: 'María José Peña',
      branchName: 'Centro',
      paymentMethodName: 'Efectivo',
      amountCop: 7000,
    },
  ],
  customerPaymentBehaviors: [
    { customerId: 'c1', paymentCount: 3, totalPaidCop: 38000, earlyCount: 2, onTimeCount: 1, lateCount: 0, averageDaysFromDueDate: -4.5, status: 'early' },
    { customerId: 'c3', paymentCount: 1, totalPaidCop: 1000, earlyCount: 0, onTimeCount: 0, lateCount: 1, averageDaysFromDueDate: 12, status: 'late' },
    { customerId: 'c9', paymentCount: 0, totalPaidCop: 0, earlyCount: 0, onTimeCount: 0, lateCount: 0, averageDaysFromDueDate: 0, status: 'none' },
  ],
};

export const fixtureGroups: ReportProductGroup[] = [{ id: 'g1', name: 'Herramientas' }];
export const fixturePriceLists: ReportPriceList[] = [
  { id: 'detal', name: 'Detal' },
  { id: 'mayor', name: 'Mayorista' },
];
export const fixtureProducts: ReportProduct[] = [
  { name: 'Martillo', reference: 'MAR-1', barcode: '7701', groupId: 'g1', taxRate: 19, costPriceCop: 1000, salePriceCop: 2000, stock: 2.5, priceLists: [{ priceListId: 'mayor', priceCop: 1800 }] },
  { name: 'Cinta', reference: 'CIN-1', barcode: '7702', groupId: 'gone', taxRate: 0, costPriceCop: 333, salePriceCop: 900, stock: 0.2 },
];

function movement(fields: Partial<ReportMovement> & Pick<ReportMovement, 'number' | 'kind' | 'effectiveDate'>): ReportMovement {
  return {
    createdAt: '2026-03-15T14:05:00Z',
    locationName: 'Bodega principal',
    lineCount: 1,
    totalQuantity: 0.1,
    totalValueCop: 100,
    lines: [{ productName: 'Cinta', productReference: 'CIN-1', barcode: '7702', quantity: 0.1, unitCostCop: 1000, totalValueCop: 100 }],
    ...fields,
  };
}

export const fixtureMovements: ReportMovement[] = [
  movement({
    number: 'E-1',
    kind: 'entry',
    effectiveDate: '2026-03-15',
    invoiceNumber: 'FAC-77',
    note: 'Pedido semanal',
    lineCount: 2,
    totalQuantity: 10.2,
    totalValueCop: 12000,
    lines: [
      { productName: 'Martillo', productReference: 'MAR-1', barcode: '7701', quantity: 10, unitCostCop: 1000, totalValueCop: 10000, lot: 'L-5', expiresOn: '2027-01-31' },
      { productName: 'Cinta', productReference: 'CIN-1', barcode: '7702', quantity: 0.2, unitCostCop: 10000, totalValueCop: 2000 },
    ],
  }),
  movement({ number: 'S-1', kind: 'exit', effectiveDate: '2026-03-20', reason: 'merma' }),
  movement({ number: 'S-2', kind: 'exit', effectiveDate: '2026-03-21', totalQuantity: 0.2 }),
  movement({ number: 'E-0', kind: 'entry', effectiveDate: '2026-02-28' }),
];

// The inputs the report workbooks are built from in the read-back tests.
export const fixtureSalesReportInput = { from: '2026-03-01', to: '2026-03-31', sales: fixtureSales, returns: [electronicReturn, manualReturn] };
export const fixtureInventoryInput = {
  products: fixtureProducts,
  groups: fixtureGroups,
  priceLists: fixturePriceLists,
  movements: fixtureMovements,
  from: '2026-03-01',
  to: '2026-03-31',
};
