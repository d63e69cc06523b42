// The voucher's lines, built on the page from the purchase so the voucher shows what was returned
// with the costs the purchase was recorded at.
import { roundHalfUp, thousandths } from '../logic/exactAmounts';
import type { Purchase } from '../records/purchase';
import type { SupplierReturn, SupplierReturnContent, SupplierReturnLine } from './supplierReturnRecords';

/** quantity × cost × (1 + rate / 100), rounded half up to whole pesos. */
export function returnLineTotalCop(quantity: number, unitCostBeforeTaxCop: number, taxRate: number): number {
  const numerator = thousandths(quantity) * thousandths(unitCostBeforeTaxCop) * (100_000n + thousandths(taxRate));
  return roundHalfUp(numerator, 1000n * 1000n * 100_000n);
}

export function returnVoucherLines(purchase: Pick<Purchase, 'lines'>, content: SupplierReturnContent): SupplierReturnLine[] {
  return content.lines.flatMap(({ purchaseLineId, quantity }) => {
    const line = purchase.lines.find((candidate) => candidate.id === purchaseLineId);
    if (!line) return [];
    return [
      {
        id: line.id,
        productId: line.productId,
        productName: line.productName,
        productReference: line.productReference,
        purchaseLineId: line.id,
        quantity,
        taxRate: line.taxRate,
        unitCostBeforeTaxCop: line.unitCostBeforeTaxCop,
        totalCop: returnLineTotalCop(quantity, line.unitCostBeforeTaxCop, line.taxRate),
      },
    ];
  });
}

/** The server's record with the lines the page built in place of its own. */
export function returnVoucherRecord(answer: SupplierReturn, purchase: Pick<Purchase, 'lines'>, content: SupplierReturnContent): SupplierReturn {
  return { ...answer, lines: returnVoucherLines(purchase, content) };
}
