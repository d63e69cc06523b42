import type { CreateSaleRequest } from '../core/records/writeRequests';
import { computeSaleTotals } from '../selling/logic/saleAllocation';

// The amount charged for a sale queued offline, for the local cash tally. Prices
// include VAT, so the rate (unknown to the request) does not change the total.
export function saleRequestTotalCop(request: CreateSaleRequest): number {
  const lines = request.lines.map((line) => ({ ...line, product: { taxRate: 0 } }));
  return computeSaleTotals(lines, request.documentType, request.invoiceDiscountPercent).totalCop;
}
