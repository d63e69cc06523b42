import type { Dispatch } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { MoneyField, Table, type TableColumn } from '../../../core/ui';
import { LineNumberInput } from '../../page/LineNumberInput';
import { returnLineTotal } from '../logic/returnLineTotal';
import type { ReturnsAction, ReturnsState } from '../logic/returnsState';
import { shownReturnValue } from '../logic/returnValueText';
import { returnsTexts as texts } from '../returnsTexts';
import type { ReturnDraftLine } from '../salesReturnRecords';
import styles from '../ReturnsPage.module.css';

/** The products coming back, each with its quantity, value and total. */
export function ReturnLinesCard({ state, dispatch }: { state: ReturnsState; dispatch: Dispatch<ReturnsAction> }) {
  const columns: TableColumn<ReturnDraftLine>[] = [
    {
      key: 'product',
      header: texts.product,
      cell: ({ product }) => (
        <>
          <strong>{product.name}</strong>
          <small>{product.reference}</small>
        </>
      ),
    },
    {
      key: 'quantity',
      header: texts.quantity,
      cell: (line) => (
        <LineNumberInput
          className={styles.lineInput}
          label={texts.quantityOf(line.product.name)}
          min={0}
          step={0.001}
          max={line.soldQuantity}
          value={line.quantity}
          onValue={(quantity) => dispatch({ type: 'lineQuantityTyped', productId: line.product.id, quantity })}
        />
      ),
    },
    {
      key: 'value',
      header: texts.valueColumn,
      cell: (line) => (
        <MoneyField
          label={texts.valueOf(line.product.name)}
          hideLabel
          fieldClassName={styles.lineInput}
          value={shownReturnValue(state.pendingValues[line.product.id], line.unitValueCop)}
          onChange={(text) => dispatch({ type: 'lineValueTyped', productId: line.product.id, text })}
        />
      ),
    },
    { key: 'total', header: texts.totalColumn, cell: (line) => formatCop(returnLineTotal(line)) },
    {
      key: 'remove',
      header: null,
      cell: ({ product }) => (
        <button type="button" aria-label={texts.remove(product.name)} onClick={() => dispatch({ type: 'lineRemoved', productId: product.id })}>
          ×
        </button>
      ),
    },
  ];
  return (
    <section className={styles.card}>
      <Table columns={columns} rows={state.lines} rowKey={(line) => line.product.id} className={styles.lines} empty={<p>{texts.noLines}</p>} />
    </section>
  );
}
