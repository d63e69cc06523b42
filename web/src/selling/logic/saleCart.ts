// Adding products to the sale's cart and editing its lines. Each operation answers the new cart,
// or the message that refuses it with the cart left as it was.
import type { InvoicePriceRule, RepeatedProductLineBehavior } from '../../settings';
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import type { PriceList, Product } from '../../inventory';
import { availableStock, isWithinStock } from './availableStock';
import { fromScaled } from './exactDecimals';
import { clampPercent } from './percent';
import { applicablePriceRules, pickVolumeRulePrice, productListPrice } from './priceChoice';
import { saleEntryMessages } from './saleEntryMessages';
import { isValidSaleQuantity, quantityInThousandths } from './saleQuantity';

/** The tenant's rules and the inventory's lists, from which a line's list and price follow. */
export interface SalePriceSettings {
  invoicePriceRules: readonly InvoicePriceRule[];
  priceLists: readonly PriceList[];
}

export interface CartAddSettings extends SalePriceSettings {
  locationId: string;
  repeatedProductLineBehavior: RepeatedProductLineBehavior;
}

/** What is being added: from "+ Agregar" with the draft's values, or one unit of a scanned code. */
export interface ProductAddition {
  product: Product;
  quantity: number;
  sourcePriceListId: string;
  unitPriceCop: number;
  /** Absent for a scan, which keeps a merged line's discount. */
  discountPercent?: number;
  /** The draft's price text did not read as pesos. */
  priceError?: boolean;
}

export type CartChange = { ok: true; lines: InvoiceCartLine[] } | { ok: false; message: string };

/** The volume rules that may apply to the product. */
export function productPriceRules(product: Product, settings: SalePriceSettings): InvoicePriceRule[] {
  return applicablePriceRules(
    settings.invoicePriceRules,
    product,
    settings.priceLists.map((list) => list.id),
  );
}

function priceListName(priceLists: readonly PriceList[], priceListId: string): string {
  return priceLists.find((list) => list.id === priceListId)?.name ?? '';
}

function addedQuantity(existing: number, added: number): number {
  return fromScaled(quantityInThousandths(existing) + quantityInThousandths(added), 3);
}

export function addProductToCart(
  lines: readonly InvoiceCartLine[],
  addition: ProductAddition,
  settings: CartAddSettings,
  newLineId: () => string = () => crypto.randomUUID(),
): CartChange {
  const { product, quantity, sourcePriceListId, unitPriceCop, discountPercent } = addition;
  if (!isValidSaleQuantity(quantity) || !isWithinStock(quantity, availableStock(product, settings.locationId, lines))) {
    return { ok: false, message: saleEntryMessages.quantityRefused };
  }
  if (addition.priceError || !Number.isInteger(unitPriceCop) || unitPriceCop < 0) {
    return { ok: false, message: saleEntryMessages.priceRefused };
  }
  const merging = settings.repeatedProductLineBehavior !== 'separate';
  const sameProduct = (line: InvoiceCartLine) => line.product.id === product.id;
  const matching = merging
    ? lines.find((line) => sameProduct(line) && line.ruleSourcePriceListId === sourcePriceListId)
    : undefined;
  const lineQuantity = matching === undefined ? quantity : addedQuantity(matching.quantity, quantity);
  const pick = pickVolumeRulePrice(productPriceRules(product, settings), product.id, sourcePriceListId, lineQuantity);
  // A volume rule's list price wins over a price typed by hand.
  const price = pick.rule === undefined ? unitPriceCop : productListPrice(product, pick.priceListId);
  if (merging) {
    const otherList = lines.find((line) => sameProduct(line) && line.ruleSourcePriceListId !== sourcePriceListId);
    if (otherList !== undefined) {
      return { ok: false, message: saleEntryMessages.listConflict(product.name, otherList.priceListName) };
    }
  }
  const priced = {
    quantity: lineQuantity,
    priceListId: pick.priceListId,
    priceListName: priceListName(settings.priceLists, pick.priceListId),
    unitPriceCop: price,
  };
  if (matching !== undefined) {
    return {
      ok: true,
      lines: lines.map((line) =>
        line === matching ? { ...line, ...priced, discountPercent: discountPercent ?? line.discountPercent } : line,
      ),
    };
  }
  return {
    ok: true,
    lines: [
      ...lines,
      {
        lineId: newLineId(),
        product,
        ...priced,
        ruleSourcePriceListId: sourcePriceListId,
        discountPercent: discountPercent ?? 0,
      },
    ],
  };
}

/**
 * A new quantity for a line, within the stock its other lines leave; the volume rule is picked again.
 * Stock and prices are read from the current catalogue (products), the line's own copy when absent.
 */
export function changeCartLineQuantity(
  lines: readonly InvoiceCartLine[],
  lineId: string,
  quantity: number,
  settings: SalePriceSettings & { locationId: string; products: readonly Product[] },
): CartChange {
  const target = lines.find((line) => line.lineId === lineId);
  if (target === undefined) return { ok: true, lines: [...lines] };
  const product = settings.products.find((candidate) => candidate.id === target.product.id) ?? target.product;
  const limit = availableStock(product, settings.locationId, lines, lineId);
  if (!isValidSaleQuantity(quantity) || !isWithinStock(quantity, limit)) {
    return { ok: false, message: saleEntryMessages.cartQuantityNotChanged };
  }
  const pick = pickVolumeRulePrice(productPriceRules(product, settings), product.id, target.ruleSourcePriceListId, quantity);
  const repriced =
    pick.priceListId === target.priceListId
      ? {}
      : {
          priceListId: pick.priceListId,
          priceListName: priceListName(settings.priceLists, pick.priceListId),
          unitPriceCop: productListPrice(product, pick.priceListId),
        };
  return { ok: true, lines: lines.map((line) => (line === target ? { ...line, ...repriced, quantity } : line)) };
}

export function changeCartLineDiscount(
  lines: readonly InvoiceCartLine[],
  lineId: string,
  discountPercent: number,
): InvoiceCartLine[] {
  return lines.map((line) => (line.lineId === lineId ? { ...line, discountPercent: clampPercent(discountPercent) } : line));
}

export function removeCartLine(lines: readonly InvoiceCartLine[], lineId: string): InvoiceCartLine[] {
  return lines.filter((line) => line.lineId !== lineId);
}
