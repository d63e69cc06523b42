// The catalogue table: one row per listed product, a column group per price list. Only the rows
// around the visible part are drawn, so a catalogue of thousands opens and filters at once.
import { useVirtualizer } from '@tanstack/react-virtual';
import { memo, useRef, type CSSProperties } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { TrashIcon } from '../../core/theme/icons';
import { observedRowHeight } from '../../core/ui/observedRowHeight';
import { useUnmeasuredRowsBox } from '../../core/ui/useUnmeasuredRowsBox';
import { formatQuantity } from '../movements/logic/movementFormats';
import type { PriceList, Product } from '../records/product';
import { hasOwnPrice, markupKind, markupPercent, markupText, priceForList, rowState, stockValueKind } from './logic/catalogueState';
import { catalogueTexts } from './logic/catalogueTexts';
import type { ProductEditTarget } from './logic/productEditorRules';
import stacked from '../../core/ui/stackedRows.module.css';
import styles from './InventoryPage.module.css';

interface TableProps {
  products: readonly Product[];
  priceLists: readonly PriceList[];
  expiring: ReadonlySet<string>;
  costsVisible: boolean;
  canManage: boolean;
  onEdit(target: ProductEditTarget): void;
  onDelete(product: Product): void;
}

type RowProps = Omit<TableProps, 'products'> & { product: Product; rowIndex: number; index: number; measure(row: HTMLTableRowElement | null): void };

const kindClass: Record<string, string | undefined> = {
  ok: styles.stateOk,
  low: styles.stateLow,
  empty: styles.stateDanger,
  expiring: styles.stateDanger,
};

const markupClass: Record<string, string | undefined> = {
  none: styles.markupNone,
  negative: styles.markupNegative,
  warning: styles.markupWarning,
  positive: styles.markupPositive,
};

function deleteHint(product: Product, canManage: boolean): string {
  if (!canManage) return catalogueTexts.ownerOnly;
  return product.stock > 0 ? catalogueTexts.exitStockFirst : `Eliminar ${product.name}`;
}

const rowHeight = 52;

// The head's texts, also shown beside each value when the rows are stacked.
const heads = {
  delete: 'Eliminar',
  name: 'Artículo',
  group: 'Grupo',
  unit: 'UE',
  barcode: 'Cód. barras',
  cost: 'Costo',
  tax: 'IVA',
  stock: 'Exist.',
  supplier: 'Último proveedor',
  list: (list: PriceList) => `Lista: ${list.name}`,
  sale: 'Venta',
  markup: 'R/C',
  state: 'Estado',
} as const;

const listLabel = (list: PriceList, column: string) => `${heads.list(list)} · ${column}`;

const ProductRow = memo(function ProductRow({ product, rowIndex, index, measure, priceLists, expiring, costsVisible, canManage, onEdit, onDelete }: RowProps) {
  const { name } = product;
  const hasStock = product.stock > 0;
  const state = rowState(product, expiring);
  const stockKind = stockValueKind(product);
  const edit = (kind: 'name' | 'barcode' | 'tax' | 'group') => () => onEdit({ kind, product });
  return (
    // Measured once drawn: a wrapped name or supplier, or a row stacked in a narrow box, is taller than the estimate.
    <tr ref={measure} className={`${styles.productRow} ${stacked.row}`} data-index={index} aria-rowindex={rowIndex}>
      <td data-label={heads.delete}>
        <button
          type="button"
          className={styles.trashButton}
          aria-label={hasStock ? `No se puede eliminar ${name} porque tiene existencias` : `Eliminar ${name}`}
          title={deleteHint(product, canManage)}
          disabled={!canManage || hasStock}
          onClick={() => onDelete(product)}
        >
          <TrashIcon />
        </button>
      </td>
      <td className={styles.nameCell} data-label={heads.name}>
        <button type="button" className={styles.editButton} aria-label={`Editar nombre de ${name}`} disabled={!canManage} onClick={edit('name')}>
          {name}
        </button>
        <small className={styles.reference}>{product.reference}</small>
      </td>
      <td data-label={heads.group}>
        <button type="button" className={styles.editButton} aria-label={`Editar grupo de ${name}`} disabled={!canManage} onClick={edit('group')}>
          {product.groupName || catalogueTexts.noGroup}
        </button>
      </td>
      <td data-label={heads.unit}>UND</td>
      <td data-label={heads.barcode}>
        <button type="button" className={`${styles.editButton} mono`} aria-label={`Editar código de barras de ${name}`} disabled={!canManage} onClick={edit('barcode')}>
          {product.barcode}
        </button>
      </td>
      {costsVisible ? (
        <td className={styles.number} data-label={heads.cost}>
          {formatCop(product.costPriceCop ?? 0)}
        </td>
      ) : null}
      <td data-label={heads.tax}>
        <button type="button" className={styles.editButton} aria-label={`Editar IVA de ${name}`} disabled={!canManage} onClick={edit('tax')}>
          {`${product.taxRate}%`}
        </button>
      </td>
      <td className={`${styles.number} ${stockKind === 'ok' ? '' : kindClass[stockKind]}`} data-kind={stockKind} data-label={heads.stock}>
        {formatQuantity(product.stock)}
      </td>
      <td data-label={heads.supplier}>{product.lastSupplierName || catalogueTexts.noSupplier}</td>
      {priceLists.map((list) => {
        const price = priceForList(product, list);
        const markup = markupPercent(price, product.costPriceCop);
        const kind = markupKind(markup);
        return [
          <td key={`${list.id}-sale`} className={styles.number} data-label={listLabel(list, heads.sale)}>
            <button
              type="button"
              className={styles.editButton}
              aria-label={`${hasOwnPrice(product, list) ? 'Editar' : 'Agregar'} precio ${list.name} de ${name}`}
              disabled={!canManage}
              onClick={() => onEdit({ kind: 'price', product, list })}
            >
              {formatCop(price)}
            </button>
          </td>,
          <td key={`${list.id}-tax`} data-label={listLabel(list, heads.tax)}>{`${product.taxRate}%`}</td>,
          costsVisible ? (
            <td key={`${list.id}-markup`} className={`${styles.number} ${markupClass[kind]}`} data-kind={kind} data-label={listLabel(list, heads.markup)}>
              {markupText(markup)}
            </td>
          ) : null,
        ];
      })}
      <td data-label={heads.state}>
        <span className={`${styles.stateBadge} ${kindClass[state.kind]}`} data-kind={state.kind}>
          {state.label}
        </span>
      </td>
    </tr>
  );
});

export function InventoryProductTable({ products, ...shared }: TableProps) {
  const { priceLists, costsVisible } = shared;
  const listSpan = costsVisible ? 3 : 2;
  const viewport = useRef<HTMLDivElement>(null);
  const unmeasuredBox = useUnmeasuredRowsBox();
  const virtualizer = useVirtualizer({
    count: products.length,
    getScrollElement: () => viewport.current,
    estimateSize: () => rowHeight,
    measureElement: observedRowHeight(rowHeight),
    overscan: 12,
    initialRect: unmeasuredBox,
  });
  const items = virtualizer.getVirtualItems();
  const before = items[0]?.start ?? 0;
  const after = virtualizer.getTotalSize() - (items.at(-1)?.end ?? 0);
  const columnCount = (costsVisible ? 9 : 8) + 1 + priceLists.length * listSpan;
  return (
    <div ref={viewport} className={`${styles.tableScroll} ${stacked.box} ${costsVisible ? styles.withCosts : ''}`}>
      <table className={`${styles.table} ${stacked.table}`} style={{ '--row-height': `${rowHeight}px` } as CSSProperties} aria-label="Control de inventario y listas de precios" aria-rowcount={products.length + 2}>
        <thead className={stacked.head}>
          <tr aria-rowindex={1}>
            <th rowSpan={2}>
              <span className="visually-hidden">{heads.delete}</span>
            </th>
            <th rowSpan={2}>{heads.name}</th>
            <th rowSpan={2}>{heads.group}</th>
            <th rowSpan={2}>{heads.unit}</th>
            <th rowSpan={2}>{heads.barcode}</th>
            {costsVisible ? <th rowSpan={2}>{heads.cost}</th> : null}
            <th rowSpan={2}>{heads.tax}</th>
            <th rowSpan={2}>{heads.stock}</th>
            <th rowSpan={2}>{heads.supplier}</th>
            {priceLists.map((list) => (
              <th key={list.id} colSpan={listSpan} scope="colgroup">
                {heads.list(list)}
              </th>
            ))}
            <th rowSpan={2}>{heads.state}</th>
          </tr>
          <tr aria-rowindex={2}>
            {priceLists.map((list) => [
              <th key={`${list.id}-sale`}>{heads.sale}</th>,
              <th key={`${list.id}-tax`}>{heads.tax}</th>,
              costsVisible ? <th key={`${list.id}-markup`}>{heads.markup}</th> : null,
            ])}
          </tr>
        </thead>
        <tbody>
          {before > 0 ? (
            <tr aria-hidden="true" style={{ height: before }}>
              <td colSpan={columnCount} />
            </tr>
          ) : null}
          {items.map((item) => {
            const product = products[item.index] as Product;
            return <ProductRow key={product.id} product={product} rowIndex={item.index + 3} index={item.index} measure={virtualizer.measureElement} {...shared} />;
          })}
          {after > 0 ? (
            <tr aria-hidden="true" style={{ height: after }}>
              <td colSpan={columnCount} />
            </tr>
          ) : null}
        </tbody>
      </table>
    </div>
  );
}
