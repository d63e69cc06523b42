// Stock arithmetic in whole thousandths of a unit, so that quantities with up to 3 decimals add,
// subtract and multiply by a cost exactly (1.005 × $ 100 is $ 101; in floats it is $ 100).

/** The quantity in thousandths of a unit; a quantity of up to 3 decimals converts exactly. */
export function toThousandths(quantity: number): number {
  return Math.round(quantity * 1000);
}

export function fromThousandths(thousandths: number): number {
  return thousandths / 1000;
}

/** The sum of quantities, exact to the thousandth. */
export function addQuantities(...quantities: number[]): number {
  return fromThousandths(quantities.reduce((sum, quantity) => sum + toThousandths(quantity), 0));
}

/** a − b, exact to the thousandth. */
export function subtractQuantity(a: number, b: number): number {
  return fromThousandths(toThousandths(a) - toThousandths(b));
}

/**
 * Quantity × unit cost in whole pesos, halves rounded up. Both are not negative and the cost is
 * whole pesos (read the cost text first: a fraction or NaN throws).
 */
export function lineTotalCop(quantity: number, unitCostCop: number): number {
  // Thousandths times a 12-digit cost can pass 2^53, so the product is formed in BigInt.
  return Number((BigInt(toThousandths(quantity)) * BigInt(unitCostCop) + 500n) / 1000n);
}
