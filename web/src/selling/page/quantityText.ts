// Stock and quantities carry up to 3 decimals; es-CO writes them with a decimal comma.
const quantityFormat = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 });

export function formatQuantity(quantity: number): string {
  return quantityFormat.format(quantity);
}
