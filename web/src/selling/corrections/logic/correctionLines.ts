// The lines of a remittance being corrected and the draft line that adds to them. Each line
// remembers the price list it is priced from (none: a historical price kept from the sale) and
// the list the operator chose, from which volume rules start. Every operation answers new lines.
import type { PriceList, Product } from '../../../core/records/catalogRecords';
import type { InvoicePriceRule, RepeatedProductLineBehavior } from '../../../core/records/settingsRecords';
import { fromScaled } from '../../logic/exactDecimals';
import { productPriceRules } from '../../logic/saleCart';
import { pickVolumeRulePrice, productListPrice, type VolumeRulePick } from '../../logic/priceChoice';
import { isValidSaleQuantity, quantityInThousandths } from '../../logic/saleQuantity';
import type { SaleLine } from '../../records/sale';
import { correctionTexts } from './correctionTexts';

export interface CorrectionLine {
  /** Identity inside the view only. */
  key: string;
  productId: string;
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
  /** The list the price comes from; null for a historical price. */
  priceListId: string | null;
  /** The list the operator chose, where volume rules start; null for a historical price. */
  ruleSourcePriceListId: string | null;
}

export interface CorrectionPriceSettings {
  products: readonly Product[];
  priceLists: readonly PriceList[];
  invoicePriceRules: readonly InvoicePriceRule[];
  repeatedProductLineBehavior: RepeatedProductLineBehavior;
}

/** The draft line as the operator left it when pressing "+ Agregar". */
export interface CorrectionDraft {
  product: Product | undefined;
  quantityText: string;
  ruleSourcePriceListId: string;
  unitPriceCop: number;
  discountPercent: number;
}

export type LinesChange = { ok: true; lines: CorrectionLine[] } | { ok: false; message: string };

const newLineKey = () => crypto.randomUUID();

function catalogueProduct(settings: Pick<CorrectionPriceSettings, 'products'>, productId: string): Product | undefined {
  return settings.products.find((product) => product.id === productId);
}

/** A typed price: not a number gives 0, otherwise whole pesos, never below 0. */
export function wholePesos(value: number): number {
  return Number.isFinite(value) ? Math.max(0, Math.round(value)) : 0;
}

/** A typed discount kept within 0..100 as typed; not a number gives 0. */
export function limitPercent(value: number): number {
  return Number.isFinite(value) ? Math.min(100, Math.max(0, value)) : 0;
}

/**
 * The list a quantity of the product is priced from: a volume rule's target list when one is
 * reached from the chosen list, else the chosen list. A quantity still being typed reaches none.
 */
export function effectiveCorrectionList(
  product: Product,
  ruleSourcePriceListId: string,
  quantity: number,
  settings: Pick<CorrectionPriceSettings, 'priceLists' | 'invoicePriceRules'>,
): VolumeRulePick {
  const reached = Number.isFinite(quantity) ? quantity : 0;
  return pickVolumeRulePrice(productPriceRules(product, settings), product.id, ruleSourcePriceListId, reached);
}

/** The effective list and its price for the draft or a line priced from the chosen list. */
export function pricingFromList(
  product: Product,
  ruleSourcePriceListId: string,
  quantity: number,
  settings: Pick<CorrectionPriceSettings, 'priceLists' | 'invoicePriceRules'>,
): { priceListId: string; unitPriceCop: number; rule?: InvoicePriceRule } {
  const pick = effectiveCorrectionList(product, ruleSourcePriceListId, quantity, settings);
  return { ...pick, unitPriceCop: productListPrice(product, pick.priceListId) };
}

/** A sale line's list is the one list of the product at exactly its price; none or several: historical. */
function listOfSalePrice(product: Product | undefined, unitPriceCop: number): string | null {
  const matching = product?.priceLists.filter((price) => price.priceCop === unitPriceCop) ?? [];
  return matching.length === 1 ? matching[0].priceListId : null;
}

export function linesFromSale(
  saleLines: readonly SaleLine[],
  products: readonly Product[],
  newKey: () => string = newLineKey,
): CorrectionLine[] {
  return saleLines.map((line) => {
    const listId = listOfSalePrice(catalogueProduct({ products }, line.productId), line.unitPriceCop);
    return {
      key: newKey(),
      productId: line.productId,
      quantity: line.quantity,
      unitPriceCop: line.unitPriceCop,
      discountPercent: line.discountPercent,
      priceListId: listId,
      ruleSourcePriceListId: listId,
    };
  });
}

export function addCorrectionDraft(
  lines: readonly CorrectionLine[],
  draft: CorrectionDraft,
  settings: CorrectionPriceSettings,
  newKey: () => string = newLineKey,
): LinesChange {
  const { product } = draft;
  const quantity = Number(draft.quantityText);
  if (product === undefined || !isValidSaleQuantity(quantity)) {
    return { ok: false, message: correctionTexts.draftRefused };
  }
  const sourceListId = draft.ruleSourcePriceListId;
  let matching: CorrectionLine | undefined;
  if (settings.repeatedProductLineBehavior === 'merge') {
    const sameProduct = lines.filter((line) => line.productId === product.id);
    if (sameProduct.some((line) => line.ruleSourcePriceListId !== sourceListId)) {
      return { ok: false, message: correctionTexts.otherListInUse };
    }
    matching = sameProduct[0];
  }
  const lineQuantity =
    matching === undefined ? quantity : fromScaled(quantityInThousandths(matching.quantity) + quantityInThousandths(quantity), 3);
  const pick = effectiveCorrectionList(product, sourceListId, lineQuantity, settings);
  // A volume rule's list price wins over a price typed by hand.
  const unitPriceCop = pick.rule === undefined ? draft.unitPriceCop : productListPrice(product, pick.priceListId);
  const priced = { quantity: lineQuantity, unitPriceCop, priceListId: pick.priceListId, discountPercent: limitPercent(draft.discountPercent) };
  if (matching !== undefined) {
    return { ok: true, lines: lines.map((line) => (line === matching ? { ...line, ...priced } : line)) };
  }
  return { ok: true, lines: [...lines, { key: newKey(), productId: product.id, ...priced, ruleSourcePriceListId: sourceListId }] };
}

function changeLine(lines: readonly CorrectionLine[], key: string, change: (line: CorrectionLine) => CorrectionLine): CorrectionLine[] {
  return lines.map((line) => (line.key === key ? change(line) : line));
}

/** The operator picks a list for a line: it becomes the line's chosen list and prices it. */
export function changeLineList(
  lines: readonly CorrectionLine[],
  key: string,
  listId: string,
  settings: Pick<CorrectionPriceSettings, 'products' | 'priceLists' | 'invoicePriceRules'>,
): CorrectionLine[] {
  return changeLine(lines, key, (line) => {
    const product = catalogueProduct(settings, line.productId);
    if (product === undefined) return line;
    const { priceListId, unitPriceCop } = pricingFromList(product, listId, line.quantity, settings);
    return { ...line, ruleSourcePriceListId: listId, priceListId, unitPriceCop };
  });
}

/** A new quantity; the price changes only when the quantity moves the line to another rule's list. */
export function changeLineQuantity(
  lines: readonly CorrectionLine[],
  key: string,
  quantity: number,
  settings: Pick<CorrectionPriceSettings, 'products' | 'priceLists' | 'invoicePriceRules'>,
): CorrectionLine[] {
  return changeLine(lines, key, (line) => {
    const product = catalogueProduct(settings, line.productId);
    if (line.ruleSourcePriceListId === null || product === undefined) return { ...line, quantity };
    const pricing = pricingFromList(product, line.ruleSourcePriceListId, quantity, settings);
    if (pricing.priceListId === line.priceListId) return { ...line, quantity };
    return { ...line, quantity, priceListId: pricing.priceListId, unitPriceCop: pricing.unitPriceCop };
  });
}

export function changeLinePrice(lines: readonly CorrectionLine[], key: string, value: number): CorrectionLine[] {
  return changeLine(lines, key, (line) => ({ ...line, unitPriceCop: wholePesos(value) }));
}

export function changeLineDiscount(lines: readonly CorrectionLine[], key: string, value: number): CorrectionLine[] {
  return changeLine(lines, key, (line) => ({ ...line, discountPercent: limitPercent(value) }));
}

export function removeLine(lines: readonly CorrectionLine[], key: string): CorrectionLine[] {
  return lines.filter((line) => line.key !== key);
}

/** What validation asks of the lines before the payments are reviewed. */
export function correctionLinesAreValid(lines: readonly CorrectionLine[]): boolean {
  return (
    lines.length > 0 &&
    lines.every(
      (line) =>
        line.productId !== '' && Number.isFinite(line.quantity) && line.quantity > 0 && Number.isFinite(line.unitPriceCop) && line.unitPriceCop >= 0,
    )
  );
}

/** The name and reference a line shows: the catalogue's, else the sale's, else "Producto". */
export function correctionLineLabel(
  productId: string,
  products: readonly Product[],
  saleLines: readonly SaleLine[],
): { name: string; reference: string } {
  const product = catalogueProduct({ products }, productId);
  const saleLine = saleLines.find((line) => line.productId === productId);
  return {
    name: product?.name ?? saleLine?.productName ?? correctionTexts.unnamedProduct,
    reference: product?.reference ?? saleLine?.productReference ?? '',
  };
}
