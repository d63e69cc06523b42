// The draft line of the order form and how it joins the order's lines. An order only records what
// the customer wants, so its price is the list price the volume rules give, as the sale will be.
import type { InvoicePriceRule, RepeatedProductLineBehavior } from '../../../settings';
import type { Product } from '../../../inventory';
import { isWithinStock } from '../../logic/availableStock';
import { fromScaled } from '../../logic/exactDecimals';
import { pickVolumeRulePrice } from '../../logic/priceChoice';
import { quantityInThousandths } from '../../logic/saleQuantity';
import type { DeliveryOrderLine } from '../records/deliveryOrder';
import { quantityText } from '../../../core/text/countText';

const orderLineTexts = {
  notEnoughStock: (available: number, productName: string) =>
    `Solo hay ${quantityText(available, 'unidad disponible', 'unidades disponibles')} de ${productName} en esta bodega.`,
  noPriceInList: 'Este producto no tiene precio en la lista elegida.',
  otherListTaken: 'Este producto ya está con otra lista. Quita esa línea o activa líneas separadas en Facturación.',
} as const;

export interface OrderLineSettings {
  /** The tenant's invoice price rules; only the active ones of the product apply. */
  invoicePriceRules: readonly InvoicePriceRule[];
  /** The warehouse chosen on the form. */
  locationId: string;
  repeatedProductLineBehavior: RepeatedProductLineBehavior;
}

export interface OrderDraft {
  product: Product | undefined;
  /** The chosen list, before the volume rules. */
  priceListId: string;
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

export type OrderLineAddition =
  | { kind: 'ignored' }
  | { kind: 'refused'; message: string }
  | { kind: 'added'; lines: DeliveryOrderLine[] };

type PricedProduct = Pick<Product, 'id' | 'priceLists'>;

function listPrice(product: PricedProduct, priceListId: string): number | undefined {
  return product.priceLists.find((price) => price.priceListId === priceListId)?.priceCop;
}

/** The list the volume rules give the product for this quantity on the chosen list. */
function orderLineList(
  product: PricedProduct,
  rules: readonly InvoicePriceRule[],
  chosenListId: string,
  quantity: number,
): string {
  return pickVolumeRulePrice(rules, product.id, chosenListId, quantity).priceListId;
}

/** The draft's unit price: the product's price in the list the rules give, or 0 without one. */
export function orderDraftPrice(
  product: PricedProduct,
  rules: readonly InvoicePriceRule[],
  chosenListId: string,
  quantity: number,
): number {
  return listPrice(product, orderLineList(product, rules, chosenListId, quantity)) ?? 0;
}

/** The warehouse's stock of the product less what the form's lines already ask for, never below 0. */
export function orderAvailableQuantity(
  product: Pick<Product, 'id' | 'locationStock'>,
  locationId: string,
  lines: readonly Pick<DeliveryOrderLine, 'productId' | 'quantity'>[],
): number {
  let left = quantityInThousandths(product.locationStock[locationId] ?? 0);
  for (const line of lines) {
    if (line.productId === product.id) left -= quantityInThousandths(line.quantity);
  }
  return left > 0n ? fromScaled(left, 3) : 0;
}

function isUsablePrice(unitPriceCop: number): boolean {
  return Number.isFinite(unitPriceCop) && unitPriceCop >= 0;
}

/** "+ Agregar" is offered for a chosen product within the available quantity at a price of 0 or more. */
export function canAddOrderDraft(draft: Pick<OrderDraft, 'product' | 'quantity' | 'unitPriceCop'>, available: number): boolean {
  return (
    draft.product !== undefined &&
    isWithinStock(draft.quantity, available) &&
    isUsablePrice(draft.unitPriceCop)
  );
}

function addedQuantity(existing: number, added: number): number {
  return fromScaled(quantityInThousandths(existing) + quantityInThousandths(added), 3);
}

/**
 * The draft as a line of the order: merged into a line of the same product and list unless the
 * tenant keeps repeated products on separate lines, refused when that product is on another list.
 */
export function addOrderLine(
  lines: readonly DeliveryOrderLine[],
  draft: OrderDraft,
  settings: OrderLineSettings,
  newLineId: () => string = () => crypto.randomUUID(),
): OrderLineAddition {
  const { product, quantity } = draft;
  if (product === undefined || draft.priceListId === '' || !Number.isFinite(quantity) || quantity <= 0) {
    return { kind: 'ignored' };
  }
  // Enter in the discount reaches here without "+ Agregar": a price the button refuses is refused too.
  if (!isUsablePrice(draft.unitPriceCop)) return { kind: 'ignored' };
  const priceListId = orderLineList(product, settings.invoicePriceRules, draft.priceListId, quantity);
  const available = orderAvailableQuantity(product, settings.locationId, lines);
  if (!isWithinStock(quantity, available)) {
    return { kind: 'refused', message: orderLineTexts.notEnoughStock(available, product.name) };
  }
  if (listPrice(product, priceListId) === undefined) return { kind: 'refused', message: orderLineTexts.noPriceInList };
  const line: DeliveryOrderLine = {
    lineId: newLineId(),
    productId: product.id,
    productName: product.name,
    quantity,
    priceListId,
    unitPriceCop: draft.unitPriceCop,
    discountPercent: draft.discountPercent,
  };
  if (settings.repeatedProductLineBehavior === 'separate') return { kind: 'added', lines: [...lines, line] };
  const sameProduct = lines.filter((existing) => existing.productId === product.id);
  if (sameProduct.some((existing) => existing.priceListId !== priceListId)) {
    return { kind: 'refused', message: orderLineTexts.otherListTaken };
  }
  const matching = sameProduct[0];
  if (matching === undefined) return { kind: 'added', lines: [...lines, line] };
  return {
    kind: 'added',
    lines: lines.map((existing) =>
      existing === matching
        ? {
            ...existing,
            quantity: addedQuantity(existing.quantity, quantity),
            unitPriceCop: draft.unitPriceCop,
            discountPercent: draft.discountPercent,
          }
        : existing,
    ),
  };
}
