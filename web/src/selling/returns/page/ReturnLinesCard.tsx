import type { Dispatch } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { MoneyField } from '../../../core/ui';
import { LineNumberInput } from '../../page/LineNumberInput';
import { returnLineTotal } from '../logic/returnLineTotal';
import type { ReturnsAction, ReturnsState } from '../logic/returnsState';
import { shownReturnValue } from '../logic/returnValueText';
import { returnsTexts as texts } from '../returnsTexts';
import styles from '../ReturnsPage.module.css';

/** The products coming back, each with its quantity, value and total. */
export function ReturnLinesCard({ state, dispatch }: { state: ReturnsState; dispatch: Dispatch<ReturnsAction> }) {
  return (
    <section className={styles.card}>
      {state.lines.length === 0 ? (
        <p>{texts.noLines}</p>
      ) : (
        <table className={styles.lines}>
          <thead>
            <tr>
              <th scope="col">{texts.product}</th>
              <th scope="col">{texts.quantity}</th>
              <th scope="col">{texts.valueColumn}</th>
              <th scope="col">{texts.totalColumn}</th>
              <th scope="col" aria-hidden="true" />
            </tr>
          </thead>
          <tbody>
            {state.lines.map((line) => {
              const { id, name, reference } = line.product;
              return (
                <tr key={id}>
                  <td>
                    <strong>{name}</strong>
                    <small>{reference}</small>
                  </td>
                  <td>
                    <LineNumberInput
                      className={styles.lineInput}
                      label={texts.quantityOf(name)}
                      min={0}
                      step={0.001}
                      max={line.soldQuantity}
                      value={line.quantity}
                      onValue={(quantity) => dispatch({ type: 'lineQuantityTyped', productId: id, quantity })}
                    />
                  </td>
                  <td>
                    <MoneyField
                      label={texts.valueOf(name)}
                      hideLabel
                      fieldClassName={styles.lineInput}
                      value={shownReturnValue(state.pendingValues[id], line.unitValueCop)}
                      onChange={(text) => dispatch({ type: 'lineValueTyped', productId: id, text })}
                    />
                  </td>
                  <td>{formatCop(returnLineTotal(line))}</td>
                  <td>
                    <button type="button" aria-label={texts.remove(name)} onClick={() => dispatch({ type: 'lineRemoved', productId: id })}>
                      ×
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </section>
  );
}
