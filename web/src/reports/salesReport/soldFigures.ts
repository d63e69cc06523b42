import { keptFor } from '../../core/memo/keptFor';
import { isCancelledSale } from '../salesRecords';
import { numberOrZero, roundedTotal, sumOf } from '../sumOf';
import type { ReportSalesSummary } from './netSales';
import type { SalesReportSale } from './salesReportRecords';

export interface SoldProduct {
  productId: string;
  name: string;
  /** Rounded to 3 decimals. */
  quantity: number;
  valueCop: number;
}

/** What sales sold: their own figures before returns, and their products, most sold first. */
export interface SoldFigures {
  sold: ReportSalesSummary;
  soldProducts: SoldProduct[];
}

type CountedSale = Pick<SalesReportSale, 'status' | 'taxCop' | 'totalCop' | 'costCop' | 'profitCop' | 'lines'>;

// Each sale's figures and each line's product, read off a list once and kept for as long as it
// lives: a search narrows a year of sales at every keystroke, and then only adds up the places
// it keeps. A cancelled sale has no lines here and counts in nothing.
interface SalesBasis {
  counted: Uint8Array;
  units: Float64Array;
  taxCop: Float64Array;
  totalCop: Float64Array;
  costCop: Float64Array;
  profitCop: Float64Array;
  /** The lines of sale i are those from firstLine[i] up to firstLine[i + 1]. */
  firstLine: Int32Array;
  lineProduct: Int32Array;
  lineQuantity: Float64Array;
  lineValueCop: Float64Array;
  lineName: string[];
  productIds: string[];
}

function basisOf(sales: readonly CountedSale[]): SalesBasis {
  const productPlaces = new Map<string, number>();
  const productIds: string[] = [];
  const counted = new Uint8Array(sales.length);
  const [units, taxCop, totalCop, costCop, profitCop] = Array.from({ length: 5 }, () => new Float64Array(sales.length));
  const firstLine = new Int32Array(sales.length + 1);
  const lineProduct: number[] = [];
  const lineQuantity: number[] = [];
  const lineValueCop: number[] = [];
  const lineName: string[] = [];
  sales.forEach((sale, place) => {
    firstLine[place] = lineProduct.length;
    if (isCancelledSale(sale)) return;
    counted[place] = 1;
    units[place] = sumOf(sale.lines, 'quantity');
    taxCop[place] = numberOrZero(sale.taxCop);
    totalCop[place] = numberOrZero(sale.totalCop);
    costCop[place] = numberOrZero(sale.costCop);
    profitCop[place] = numberOrZero(sale.profitCop);
    for (const line of sale.lines) {
      let product = productPlaces.get(line.productId);
      if (product === undefined) {
        product = productIds.push(line.productId) - 1;
        productPlaces.set(line.productId, product);
      }
      lineProduct.push(product);
      lineQuantity.push(line.quantity);
      lineValueCop.push(line.lineTotalCop);
      lineName.push(line.productName);
    }
  });
  firstLine[sales.length] = lineProduct.length;
  return {
    counted,
    units,
    taxCop,
    totalCop,
    costCop,
    profitCop,
    firstLine,
    lineProduct: Int32Array.from(lineProduct),
    lineQuantity: Float64Array.from(lineQuantity),
    lineValueCop: Float64Array.from(lineValueCop),
    lineName,
    productIds,
  };
}

const bases = new WeakMap<readonly CountedSale[], SalesBasis>();

const spanishOrder = new Intl.Collator('es');

/**
 * The figures of the sales, or of those at the places `kept` marks with 1. Each figure is added
 * in the list's order, and a product takes the first name its kept lines give it.
 */
export function soldFigures(sales: readonly CountedSale[], kept?: Uint8Array): SoldFigures {
  const basis = keptFor(bases, sales, basisOf);
  let tickets = 0;
  let units = 0;
  let taxCop = 0;
  let totalCop = 0;
  let costCop = 0;
  let profitCop = 0;
  const products: (SoldProduct | undefined)[] = new Array(basis.productIds.length);
  const ranked: SoldProduct[] = [];
  for (let place = 0; place < sales.length; place += 1) {
    if (basis.counted[place] === 0 || (kept && kept[place] === 0)) continue;
    tickets += 1;
    units += basis.units[place];
    taxCop += basis.taxCop[place];
    totalCop += basis.totalCop[place];
    costCop += basis.costCop[place];
    profitCop += basis.profitCop[place];
    for (let line = basis.firstLine[place]; line < basis.firstLine[place + 1]; line += 1) {
      const at = basis.lineProduct[line];
      const product = products[at];
      if (product) {
        product.quantity += basis.lineQuantity[line];
        product.valueCop += basis.lineValueCop[line];
      } else {
        products[at] = { productId: basis.productIds[at], name: basis.lineName[line], quantity: basis.lineQuantity[line], valueCop: basis.lineValueCop[line] };
        ranked.push(products[at]);
      }
    }
  }
  for (const product of ranked) product.quantity = roundedTotal(product.quantity);
  ranked.sort((left, right) => right.quantity - left.quantity || right.valueCop - left.valueCop || spanishOrder.compare(left.name, right.name));
  return {
    sold: {
      tickets,
      units: roundedTotal(units),
      taxCop: roundedTotal(taxCop),
      totalCop: roundedTotal(totalCop),
      costCop: roundedTotal(costCop),
      profitCop: roundedTotal(profitCop),
    },
    soldProducts: ranked,
  };
}
