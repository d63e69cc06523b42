import type { Dispatch } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { formatQuantity } from '../../core/numbers/decimalText';
import { invoiceTexts } from '../invoiceTexts';
import { availableStockReader } from '../logic/availableStock';
import { cartLineTotal, effectiveTaxRate } from '../logic/saleAllocation';
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import { LineNumberInput } from './LineNumberInput';
import type { SaleAction, SaleState } from './saleState';
import styles from './InvoicePage.module.css';

interface CartLineProps {
  line: InvoiceCartLine;
  available: number;
  state: SaleState;
  dispatch: Dispatch<SaleAction>;
  /** An order's lines are invoiced as prepared. */
  locked: boolean;
}

function CartLine({ line, available, state, dispatch, locked }: CartLineProps) {
  const name = line.product.name;
  return (
    <tr>
      <td>
        <strong>{name}</strong>
        <span className={styles.lineDetail}>{invoiceTexts.lineDetail(line.product.reference, formatQuantity(available), line.priceListName)}</span>
      </td>
      <td>
        <LineNumberInput
          className={styles.lineInput}
          value={line.quantity}
          label={invoiceTexts.quantityAria(name)}
          min={0.001}
          step={0.001}
          disabled={locked}
          onValue={(quantity) => dispatch({ type: 'lineQuantity', lineId: line.lineId, quantity })}
        />
      </td>
      <td>{formatCop(line.unitPriceCop)}</td>
      <td>
        <span className={styles.percentInput}>
          <LineNumberInput
            className={styles.lineInput}
            value={line.discountPercent}
            label={invoiceTexts.discountAria(name)}
            min={0}
            max={100}
            step={0.01}
            disabled={locked}
            onValue={(discountPercent) => dispatch({ type: 'lineDiscount', lineId: line.lineId, discountPercent })}
          />
          %
        </span>
      </td>
      <td>{effectiveTaxRate(state.documentType, line.product.taxRate)}%</td>
      <td className={styles.lineTotal}>{formatCop(cartLineTotal(line))}</td>
      <td>
        <button
          type="button"
          className={styles.removeButton}
          aria-label={invoiceTexts.removeAria(name)}
          disabled={locked}
          onClick={() => dispatch({ type: 'lineRemoved', lineId: line.lineId })}>
          ×
        </button>
      </td>
    </tr>
  );
}

/** The cart: one row per line, each with its quantity, discount and remove button. */
export function CartLines({ state, dispatch, locked = false }: { state: SaleState; dispatch: Dispatch<SaleAction>; locked?: boolean }) {
  const availableOf = availableStockReader(state.locationId, state.lines);
  const products = state.inventory?.products ?? [];
  if (state.lines.length === 0) {
    return (
      <section className={`invoice-lines-card ${styles.linesCard} ${styles.emptyCart}`} aria-label={invoiceTexts.cartHeading}>
        <strong>{invoiceTexts.emptyCartTitle}</strong>
        <p>{invoiceTexts.emptyCartText}</p>
      </section>
    );
  }
  return (
    <section className={`invoice-lines-card ${styles.linesCard}`} aria-label={invoiceTexts.cartHeading}>
      <table className={styles.linesTable}>
        <thead>
          <tr>
            <th scope="col">{invoiceTexts.productColumn}</th>
            <th scope="col">{invoiceTexts.quantityColumn}</th>
            <th scope="col">{invoiceTexts.priceColumn}</th>
            <th scope="col">{invoiceTexts.discountColumn}</th>
            <th scope="col">{invoiceTexts.taxColumn}</th>
            <th scope="col">{invoiceTexts.totalColumn}</th>
            <th scope="col">
              <span className="visually-hidden">{invoiceTexts.removeColumn}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {state.lines.map((line) => (
            <CartLine
              key={line.lineId}
              line={line}
              available={availableOf(products.find((product) => product.id === line.product.id) ?? line.product)}
              state={state}
              dispatch={dispatch}
              locked={locked}
            />
          ))}
        </tbody>
      </table>
    </section>
  );
}
