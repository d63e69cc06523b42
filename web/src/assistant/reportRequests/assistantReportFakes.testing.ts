// Reads that answer from small fixtures, so a report can be built without any server.
import { vi } from 'vitest';
import {
  fixtureGroups,
  fixtureMovements,
  fixturePortfolio,
  fixturePriceLists,
  fixtureProducts,
  fixtureSales,
} from '../../reports/index.testing';
import type { AssistantReportReads } from './assistantReportReads';
import type {
  ReportPurchase,
  ReportSupplierPayable,
  ReportSupplierPayment,
  ReportSupplierPerformance,
  ReportSupplierReturn,
} from './supplierReportRecords';

const fixturePurchases: ReportPurchase[] = [
  { number: 'CP-0002', invoiceDate: '2026-03-09', supplierName: 'Ferretería Andina', supplierInvoiceNumber: 'FA-88', grossTotalCop: 1_190_000, paymentType: 'credit' },
  { number: 'CP-0001', invoiceDate: '2026-03-02', supplierName: 'Pinturas del Valle', supplierInvoiceNumber: 'PV-12', grossTotalCop: 238_000, paymentType: 'cash' },
];

const fixturePayables: ReportSupplierPayable[] = [
  { supplierName: 'Ferretería Andina', purchaseNumber: 'CP-0002', dueAt: '2026-03-05', balanceCop: 500_000, daysOverdue: 5, status: 'overdue' },
  { supplierName: 'Pinturas del Valle', purchaseNumber: 'CP-0001', dueAt: '2026-03-02', balanceCop: 0, daysOverdue: 0, status: 'paid' },
  { supplierName: 'Tornillos & Cía', purchaseNumber: 'CP-0003', dueAt: '2026-04-10', balanceCop: 90_000, status: 'open' },
];

const fixtureSupplierPayments: ReportSupplierPayment[] = [
  { number: 'CE-0004', paidAt: '2026-03-08', supplierName: 'Ferretería Andina', paymentMethodName: 'Transferencia', valueCop: 690_000, reference: 'TRX-991' },
  { number: 'CE-0003', paidAt: '2026-03-03', supplierName: 'Pinturas del Valle', paymentMethodName: 'Efectivo', valueCop: 238_000, reference: null },
];

const fixtureSupplierReturns: ReportSupplierReturn[] = [
  { number: 'DP-0001', returnedAt: '2026-03-06', supplierName: 'Ferretería Andina', totalCop: 59_500, totalQuantity: 2.5, reason: 'defective' },
];

const fixturePerformance: ReportSupplierPerformance[] = [
  { supplierName: 'Ferretería Andina', purchaseCount: 3, totalPurchasedCop: 1_800_000, walletSharePercent: 75, returnRatePercent: 2.5, deliveryReliabilityPercent: 90 },
  { supplierName: 'Pinturas del Valle', purchaseCount: 1, totalPurchasedCop: 600_000, walletSharePercent: 25, returnRatePercent: 0, deliveryReliabilityPercent: null },
];

export function fakeReportReads(): { [Name in keyof AssistantReportReads]: ReturnType<typeof vi.fn<AssistantReportReads[Name]>> } {
  return {
    listSales: vi.fn<AssistantReportReads['listSales']>(async () => ({ sales: fixtureSales })),
    listInventoryMovementsInRange: vi.fn<AssistantReportReads['listInventoryMovementsInRange']>(async (kind) => ({
      movements: fixtureMovements.filter((movement) => kind === undefined || movement.kind === kind),
    })),
    listPurchases: vi.fn<AssistantReportReads['listPurchases']>(async () => ({ purchases: fixturePurchases })),
    listSupplierPayables: vi.fn<AssistantReportReads['listSupplierPayables']>(async () => ({ payables: fixturePayables })),
    listSupplierPayments: vi.fn<AssistantReportReads['listSupplierPayments']>(async () => ({ payments: fixtureSupplierPayments })),
    listSupplierReturns: vi.fn<AssistantReportReads['listSupplierReturns']>(async () => fixtureSupplierReturns),
    getSupplierPerformance: vi.fn<AssistantReportReads['getSupplierPerformance']>(async () => fixturePerformance),
    loadInventoryBootstrap: vi.fn<AssistantReportReads['loadInventoryBootstrap']>(async () => ({
      products: fixtureProducts,
      groups: fixtureGroups,
      priceLists: fixturePriceLists,
      costsVisible: true,
    })),
    loadPortfolio: vi.fn<AssistantReportReads['loadPortfolio']>(async () => fixturePortfolio),
  };
}
