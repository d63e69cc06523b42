// A small period of one tenant whose figures the tests work out by hand: two valid sales by two
// operators, a voided one, a return of the electronic invoice and a return made by hand.
import { cancelledSale, electronicReturn, electronicSale, remittanceSale } from '../reportFixtures.testing';
import type { ReportSale, ReportSalesReturn } from '../salesRecords';
import type { SalesReportResult, SalesReportReturn, SalesReportSale } from './salesReportRecords';

export const tenantId = 'tenant-1';
export const period = { from: '2026-03-01', to: '2026-03-31' };

function withIds(sale: ReportSale, id: string, operator: { id: string; name: string }, productIds: string[]): SalesReportSale {
  return {
    ...sale,
    id,
    tenantId,
    customerId: 'customer-1',
    createdByUserId: operator.id,
    createdByName: operator.name,
    lines: sale.lines.map((line, index) => ({ ...line, productId: productIds[index] ?? `product-${index}` })),
  };
}

const ana = { id: 'user-ana', name: 'Ana' };
const luis = { id: 'user-luis', name: 'Luis' };

export const remittance = withIds(remittanceSale, 'sale-r1', ana, ['hammer', 'tape']);
export const electronic = withIds(electronicSale, 'sale-fe1', luis, ['drill']);
export const cancelled = withIds(cancelledSale, 'sale-r2', ana, ['paint']);

function asReturn(salesReturn: ReportSalesReturn, fields: Partial<SalesReportReturn> & Pick<SalesReportReturn, 'id' | 'number'>): SalesReportReturn {
  return { ...salesReturn, tenantId, branchId: 'branch-centro', totalQuantity: 1, ...fields };
}

/** Part of the electronic invoice, given back by Luis in the middle of the period. */
export const invoiceReturn = asReturn(electronicReturn, {
  id: 'return-1',
  number: 'DV-1',
  createdAt: '2026-03-10T15:00:00Z',
  originalSaleId: electronic.id,
  createdByName: 'Luis',
});

/** Made by hand at another branch by Ana: no sale behind it. */
export const manualReturn = asReturn(electronicReturn, {
  id: 'return-2',
  number: 'DV-2',
  createdAt: '2026-03-31T15:00:00Z',
  creditNote: { number: 'NC-2' },
  originalSaleId: undefined,
  originalSaleNumber: undefined,
  originalSaleType: undefined,
  branchId: 'branch-norte',
  branchName: 'Norte',
  createdByName: 'Ana',
});

/** A return of a sale from February, made on March 31 at 23:30 in Bogota (already April in UTC). */
export const lateReturnOfOlderSale = asReturn(electronicReturn, {
  id: 'return-3',
  number: 'DV-3',
  createdAt: '2026-04-01T04:30:00Z',
  creditNote: { number: 'NC-3' },
  originalSaleId: 'sale-february',
  originalSaleNumber: 'FE-0',
});

/** The same older sale's return made after midnight in Bogota on April 1: outside the period. */
export const returnAfterPeriod = asReturn(electronicReturn, {
  id: 'return-4',
  number: 'DV-4',
  createdAt: '2026-04-01T05:30:00Z',
  creditNote: { number: 'NC-4' },
  originalSaleId: 'sale-february',
  originalSaleNumber: 'FE-0',
});

export function reportAnswer(fields: Partial<SalesReportResult> = {}): SalesReportResult {
  return {
    sales: [remittance, electronic, cancelled],
    returns: [invoiceReturn, manualReturn],
    summary: { costCop: 0, documentCount: 3, profitCop: 0, taxCop: 0, ticketAverageCop: 0, totalCop: 0, totalQuantity: 0, costsVisible: true },
    returnsAvailable: true,
    ...fields,
  };
}
