// Adding, merging and editing the lines of the purchase form.
import type { PurchasingProduct } from '../records/purchasingBootstrap';
import type { PurchaseLineDraft } from '../records/purchase';
import { sumQuantities } from '../logic/purchaseTotals';

export interface EnteredLine {
  quantity: number;
  unitCostBeforeTaxCop: number;
  taxApplies: boolean;
  /** The "% IVA" field, kept even while the check is off. */
  taxRate: number;
}

/** A line can be added with a positive quantity and a cost in whole pesos of 0 or more. */
export function isEnteredLineValid({ quantity, unitCostBeforeTaxCop }: Pick<EnteredLine, 'quantity' | 'unitCostBeforeTaxCop'>): boolean {
  return Number.isFinite(quantity) && quantity > 0 && Number.isSafeInteger(unitCostBeforeTaxCop) && unitCostBeforeTaxCop >= 0;
}

/**
 * A product already among the lines grows by the entered quantity and takes the entered cost and
 * VAT settings (the rate as typed, even with the check off); any other is appended.
 */
export function addPurchaseLine(lines: readonly PurchaseLineDraft[], product: PurchasingProduct, entered: EnteredLine): PurchaseLineDraft[] {
  const existing = lines.find((line) => line.productId === product.id);
  if (existing) {
    return lines.map((line) =>
      line === existing
        ? {
            ...line,
            quantity: sumQuantities([line.quantity, entered.quantity]),
            taxApplies: entered.taxApplies,
            taxRate: entered.taxRate,
            unitCostBeforeTaxCop: entered.unitCostBeforeTaxCop,
          }
        : line,
    );
  }
  return [
    ...lines,
    {
      name: product.name,
      productId: product.id,
      reference: product.reference ?? null,
      quantity: entered.quantity,
      taxApplies: entered.taxApplies,
      taxRate: entered.taxApplies ? entered.taxRate : 0,
      unitCostBeforeTaxCop: entered.unitCostBeforeTaxCop,
    },
  ];
}

/** A number typed in the lines table; an empty field reads as 0. */
function typedNumber(text: string): number {
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}

export function withLineQuantity(lines: readonly PurchaseLineDraft[], productId: string, text: string): PurchaseLineDraft[] {
  const quantity = Math.max(0.001, typedNumber(text));
  return lines.map((line) => (line.productId === productId ? { ...line, quantity } : line));
}

export function withLineCost(lines: readonly PurchaseLineDraft[], productId: string, text: string): PurchaseLineDraft[] {
  const unitCostBeforeTaxCop = Math.max(0, typedNumber(text));
  return lines.map((line) => (line.productId === productId ? { ...line, unitCostBeforeTaxCop } : line));
}

/** The "Último costo" note: how the typed cost compares with the product's last cost. */
export type CostChange = { kind: 'none' } | { kind: 'same' } | { kind: 'rose' | 'fell'; differenceCop: number };

export function costChange(product: PurchasingProduct | null, typedCostCop: number): CostChange {
  if (!product) return { kind: 'none' };
  const difference = typedCostCop - product.costPriceCop;
  if (difference === 0) return { kind: 'same' };
  return { kind: difference > 0 ? 'rose' : 'fell', differenceCop: Math.abs(difference) };
}
