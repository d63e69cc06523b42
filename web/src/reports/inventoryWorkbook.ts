import type { WorkbookCell, WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import type { ReportMovement, ReportPriceList, ReportProduct, ReportProductGroup } from './inventoryRecords';
import { movementLinesSheet } from './movementLinesSheet';
import { inDateRange } from './reportDates';
import { numberOrZero, sumOf } from './sumOf';
import { quantityText } from '../core/text/countText';

export interface InventoryWorkbookInput {
  products: readonly ReportProduct[];
  groups: readonly ReportProductGroup[];
  priceLists: readonly ReportPriceList[];
  movements: readonly ReportMovement[];
  /** Costs show only when this is exactly true. */
  costsVisible?: boolean | null;
  from: string;
  to: string;
}

const inventoryNoteText =
  'La hoja Inventario actual es una fotografía al momento de descargar; el rango elegido aplica a las hojas de movimientos.';

/** Stock valued at cost, rounded to whole pesos since stock may carry decimals. */
function stockValueCop(product: ReportProduct): number {
  return Math.round(numberOrZero(product.stock) * numberOrZero(product.costPriceCop));
}

function summarySheet(
  products: readonly ReportProduct[],
  entries: readonly ReportMovement[],
  exits: readonly ReportMovement[],
  costsVisible: boolean,
  from: string,
  to: string,
): WorkbookSheet {
  const units = (movements: readonly ReportMovement[]) => quantityText(sumOf(movements, 'totalQuantity'), 'unidad', 'unidades');
  return {
    name: 'Resumen',
    columns: [30, 22, 22],
    rows: [
      ['Inventario y movimientos'],
      [`Desde ${from}`],
      [`Hasta ${to}`],
      [],
      ['Indicador', 'Valor', 'Lectura'],
      ['Referencias actuales', products.length, 'Catálogo vigente'],
      ['Unidades actuales', sumOf(products, 'stock'), 'Existencia vigente'],
      ...whenCostsVisible(costsVisible, [['Valor actual al costo', sumOf(products, stockValueCop), 'Existencia × costo']]),
      ['Entradas del periodo', entries.length, units(entries)],
      ...whenCostsVisible(costsVisible, [['Valor entradas', sumOf(entries, 'totalValueCop'), 'Según costo del movimiento']]),
      ['Salidas del periodo', exits.length, units(exits)],
      ...whenCostsVisible(costsVisible, [['Valor salidas', sumOf(exits, 'totalValueCop'), 'Según costo del movimiento']]),
      [],
      ['Nota', inventoryNoteText],
    ],
  };
}

function currentStockSheet(
  products: readonly ReportProduct[],
  groups: readonly ReportProductGroup[],
  priceLists: readonly ReportPriceList[],
  costsVisible: boolean,
): WorkbookSheet {
  const groupNames = new Map(groups.map((group) => [group.id, group.name]));
  const header = [
    'Referencia',
    'Producto',
    'Grupo',
    'Código de barras',
    'IVA %',
    ...whenCostsVisible(costsVisible, ['Costo unitario']),
    'Existencia actual',
    ...whenCostsVisible(costsVisible, ['Valor al costo']),
    ...priceLists.map((list) => `Precio ${list.name}`),
  ];
  const rows = products.map((product): WorkbookCell[] => {
    const prices = new Map((product.priceLists ?? []).map((price) => [price.priceListId, price.priceCop]));
    return [
      product.reference,
      product.name,
      (product.groupId != null && groupNames.get(product.groupId)) || 'Sin grupo',
      product.barcode,
      product.taxRate,
      ...whenCostsVisible(costsVisible, [product.costPriceCop]),
      product.stock,
      ...whenCostsVisible(costsVisible, [stockValueCop(product)]),
      ...priceLists.map((list) => prices.get(list.id) ?? product.salePriceCop),
    ];
  });
  return { name: 'Inventario actual', rows: [header, ...rows] };
}

/** The catalogue as it stands and the period's stock movements, as four sheets. */
export function buildInventoryWorkbook(input: InventoryWorkbookInput): WorkbookSheet[] {
  const { products, groups, priceLists, from, to } = input;
  const costsVisible = input.costsVisible === true;
  const inPeriod = input.movements.filter((movement) => inDateRange(movement.effectiveDate, from, to));
  const entries = inPeriod.filter((movement) => movement.kind === 'entry');
  const exits = inPeriod.filter((movement) => movement.kind === 'exit');
  return [
    summarySheet(products, entries, exits, costsVisible, from, to),
    currentStockSheet(products, groups, priceLists, costsVisible),
    movementLinesSheet('Entradas periodo', entries, costsVisible),
    movementLinesSheet('Salidas periodo', exits, costsVisible),
  ];
}
