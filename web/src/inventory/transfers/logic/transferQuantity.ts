// Transfer quantities carry at most 3 decimals; sums and comparisons run in whole thousandths so
// that binary fractions never leave a line at 0.30000000000000004.

export function toThousandths(quantity: number): number {
  return Math.round(quantity * 1000);
}

export function fromThousandths(thousandths: number): number {
  return thousandths / 1000;
}

/** A finite number above 0 with at most 3 decimals. */
export function isTransferQuantity(quantity: number): boolean {
  return Number.isFinite(quantity) && quantity > 0 && Math.abs(quantity * 1000 - Math.round(quantity * 1000)) < 0.00001;
}
