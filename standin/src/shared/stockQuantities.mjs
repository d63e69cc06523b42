// Stock is counted in thousandths of a unit, as whole numbers, so that entries
// and exits of up to 3 decimals add up exactly (0.1 + 0.2 units is 0.3 units).

// The quantity in thousandths, or null when it is not a positive number with at most 3 decimals.
export function positiveThousandths(quantity) {
  if (typeof quantity !== 'number' || !Number.isFinite(quantity) || quantity <= 0) return null;
  const thousandths = Math.round(quantity * 1000);
  // 1.005 × 1000 is 1004.9999999999999 in floating point: allow that, refuse a fourth decimal.
  if (Math.abs(quantity * 1000 - thousandths) > 0.00001 || !Number.isSafeInteger(thousandths)) return null;
  return thousandths;
}

export const toThousandths = (units) => Math.round((units ?? 0) * 1000);

export const fromThousandths = (thousandths) => thousandths / 1000;

// The value of a quantity at a unit cost in whole pesos, halves rounded up.
export function lineValueCop(thousandths, unitCostCop) {
  return Number((BigInt(thousandths) * BigInt(unitCostCop) + 500n) / 1000n);
}

// Adds a change in thousandths to a product's stock at a location and in total.
export function changeStock(product, locationId, thousandths) {
  product.locationStock = product.locationStock ?? {};
  product.locationStock[locationId] = fromThousandths(toThousandths(product.locationStock[locationId]) + thousandths);
  product.stock = fromThousandths(toThousandths(product.stock) + thousandths);
}
