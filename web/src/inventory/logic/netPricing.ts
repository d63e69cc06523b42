// Net prices of a product as the creation form shows them; the server keeps its own figures.

export interface NetPricing {
  netSaleCop: number;
  netCostCop: number;
  profitCop: number;
  marginPercent: number;
}

/** Net sale, net cost, profit and margin, unrounded; both prices are taken with the product's own VAT rate. */
export function computeNetPricing(
  salePriceCop: number,
  saleIncludesTax: boolean,
  costPriceCop: number,
  costIncludesTax: boolean,
  taxRate: number,
): NetPricing {
  const factor = 1 + taxRate / 100;
  const netSaleCop = saleIncludesTax ? salePriceCop / factor : salePriceCop;
  const netCostCop = costIncludesTax ? costPriceCop / factor : costPriceCop;
  const profitCop = netSaleCop - netCostCop;
  return { netSaleCop, netCostCop, profitCop, marginPercent: netSaleCop === 0 ? 0 : (profitCop / netSaleCop) * 100 };
}

/** The price a customer pays: VAT added to a price typed without it, halves rounded up. */
export function finalPriceCop(salePriceCop: number, saleIncludesTax: boolean, taxRate: number): number {
  // Worked in whole pesos times (100 + rate), so a half is exact whatever the price.
  return saleIncludesTax ? salePriceCop : Math.floor((salePriceCop * (100 + taxRate) + 50) / 100);
}

const digitsOnly = /^[0-9]+$/;

/** One or more of the digits 0 to 9 and nothing else. */
export function isDigitsOnly(text: string): boolean {
  return digitsOnly.test(text);
}
