// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { netOfSummaries, summarizeReportReturns } from './netSales';
import { cancelled, electronic, invoiceReturn, manualReturn, remittance } from './salesReportFixtures.testing';
import type { SalesReportReturn, SalesReportSale } from './salesReportRecords';
import { soldFigures } from './soldFigures';
import { stockAlerts } from './stockAlerts';
import { uniqueById } from './uniqueById';

const summarizeNetSales = (sales: readonly SalesReportSale[], returns: readonly SalesReportReturn[]) =>
  netOfSummaries(soldFigures(sales).sold, summarizeReportReturns(returns));
const summarizeReportSales = (sales: readonly SalesReportSale[]) => soldFigures(sales).sold;

describe('the net figures', () => {
  it('nets the valid sales against both returns and leaves the voided sale out of every figure', () => {
    expect(summarizeNetSales([remittance, electronic, cancelled], [invoiceReturn, manualReturn])).toEqual({
      grossSalesCop: 132_100,
      returnedCop: 71_400,
      netSalesCop: 60_700,
      netTaxCop: 5_700,
      costCop: 35_000,
      profitCop: 20_000,
      // 20,000 over the net sales without VAT, 55,000.
      marginPercent: 36,
      tickets: 2,
      ticketAverageCop: 66_050,
      units: 4.5,
      returnedUnits: 2,
    });
  });

  it.each([
    ['no sales and no returns', [], []],
    ['returns only: the base falls below 0', [], [invoiceReturn]],
    ['a sale fully given back: the base is 0', [electronic], [{ ...invoiceReturn, subtotalCop: 90_000, taxCop: 17_100, totalCop: 107_100 }]],
    ['only a voided sale', [cancelled], []],
  ])('has no margin with %s', (_case, sales: SalesReportSale[], returns) => {
    expect(summarizeNetSales(sales, returns).marginPercent).toBeNull();
  });

  it('averages 0 per ticket without sales', () => {
    expect(summarizeNetSales([cancelled], [manualReturn])).toMatchObject({ tickets: 0, ticketAverageCop: 0, units: 0, netSalesCop: -35_700 });
  });

  it('gives the sales before returns and the returns apart, for the breakdown', () => {
    expect(summarizeReportSales([remittance, electronic, cancelled])).toEqual({
      tickets: 2,
      units: 4.5,
      taxCop: 17_100,
      totalCop: 132_100,
      costCop: 75_000,
      profitCop: 40_000,
    });
    // Fractions add up without binary noise, and a figure the server left out counts 0.
    const oneLine = (quantity: number): SalesReportSale => ({ ...remittance, lines: [{ ...remittance.lines[0]!, quantity }] });
    expect(summarizeReportSales([oneLine(0.1), oneLine(0.2)]).units).toBe(0.3);
    expect(summarizeReportSales([{ ...remittance, costCop: undefined } as unknown as SalesReportSale]).costCop).toBe(0);
    expect(summarizeReportReturns([invoiceReturn, manualReturn])).toEqual({
      count: 2,
      units: 2,
      taxCop: 11_400,
      totalCop: 71_400,
      costCop: 40_000,
      profitReversalCop: 20_000,
    });
  });
});

describe('uniqueById', () => {
  it('keeps the later record of an id in the place of the first, so a sale listed twice counts once', () => {
    const corrected = { ...remittance, totalCop: 30_000 };
    const unique = uniqueById([remittance, electronic, corrected]);
    expect(unique).toEqual([corrected, electronic]);
    expect(summarizeNetSales(unique, []).tickets).toBe(2);
  });
});

describe('the products sold', () => {
  const line = (productId: string, productName: string, quantity: number, lineTotalCop: number) => ({
    ...remittance.lines[0],
    productId,
    productName,
    quantity,
    lineTotalCop,
  });

  it('sums each product over the valid sales, rounds to 3 decimals and orders by quantity, value, then name', () => {
    const sales: SalesReportSale[] = [
      { ...remittance, lines: [line('rope', 'Cuerda', 0.1, 1_000), line('nail', 'Clavo', 2, 500), line('bolt', 'Perno', 2, 800)] },
      { ...electronic, lines: [line('rope', 'Cuerda renombrada', 0.2, 2_000), line('glue', 'Adhesivo', 2, 800)] },
      { ...cancelled, lines: [line('nail', 'Clavo', 50, 25_000)] },
    ];
    expect(soldFigures(sales).soldProducts).toEqual([
      { productId: 'glue', name: 'Adhesivo', quantity: 2, valueCop: 800 },
      { productId: 'bolt', name: 'Perno', quantity: 2, valueCop: 800 },
      { productId: 'nail', name: 'Clavo', quantity: 2, valueCop: 500 },
      // The first name met stays; 0.1 + 0.2 shows no binary noise.
      { productId: 'rope', name: 'Cuerda', quantity: 0.3, valueCop: 3_000 },
    ]);
    // Without the first sale, the rope takes the name its first kept line gives it.
    expect(soldFigures(sales, Uint8Array.of(0, 1, 1)).soldProducts.find((product) => product.productId === 'rope')?.name).toBe('Cuerda renombrada');
  });

  it('gives for the places kept of a list what it gives for the same sales listed apart', () => {
    // Three hundred sales of one to four lines, every seventh cancelled, quantities of three decimals.
    const sales: SalesReportSale[] = Array.from({ length: 300 }, (_, index) => ({
      ...(index % 7 === 0 ? cancelled : index % 2 ? electronic : remittance),
      id: `sale-${index}`,
      taxCop: index * 19,
      totalCop: index * 119 + 0.5,
      lines: Array.from({ length: (index % 4) + 1 }, (_, at) => line(`p-${(index * 3 + at) % 11}`, `Producto ${(index + at) % 13}`, ((index * 7 + at) % 9) / 1000 + at, 100 * at + index)),
    }));
    const patterns = [(index: number) => index % 3 === 0, (index: number) => index >= 150, () => false, () => true];
    for (const keeps of patterns) {
      const kept = Uint8Array.from(sales, (_, index) => (keeps(index) ? 1 : 0));
      expect(soldFigures(sales, kept)).toEqual(soldFigures(sales.filter((_, index) => keeps(index))));
    }
  });
});

describe('stockAlerts', () => {
  it('lists products out of stock first, then those under their minimum, and nothing at or above it', () => {
    const product = (id: string, stock: number, lowStockThreshold: number) => ({ id, name: id, reference: '', stock, lowStockThreshold });
    const alerts = stockAlerts([product('low', 2, 5), product('fine', 5, 5), product('out', 0, 0), product('owed', -1.5, 3), product('tiny', 0.001, 1)]);
    expect(alerts.map((alert) => [alert.product.id, alert.status])).toEqual([
      ['out', 'out'],
      ['owed', 'out'],
      ['low', 'low'],
      ['tiny', 'low'],
    ]);
  });
});
