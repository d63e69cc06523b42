import { formatCop } from '../../../core/money/copFormat';
import { Field } from '../../../core/ui';
import type { PriceList } from '../../../inventory';
import { orderLineEstimate } from '../logic/orderLineEstimate';
import { numberOf, shownNumber } from './numberInput';
import { orderFormTexts as texts } from './orderFormTexts';
import type { OrderFormModel } from './useOrderForm';
import styles from './OrderForm.module.css';

/** The order's lines with their discount, estimate and removal. */
export function OrderFormLines({ model, priceLists }: { model: OrderFormModel; priceLists: readonly PriceList[] }) {
  const { lines } = model.form;
  if (lines.length === 0) return <p className={styles.noLines}>{texts.noLines}</p>;
  const listName = (priceListId: string) => priceLists.find((list) => list.id === priceListId)?.name ?? texts.unknownList;
  return (
    <ul className={styles.lines}>
      {lines.map((line) => (
        <li key={line.lineId} className={styles.line}>
          <span>{`${line.productName} · ${line.quantity} × ${formatCop(line.unitPriceCop)} · ${listName(line.priceListId)}`}</span>
          <span className={styles.lineDiscount}>
            <span aria-hidden="true">{texts.discount}</span>
            <Field label={texts.lineDiscount(line.productName)} hideLabel className={styles.lineDiscountField}>
              {(control) => (
                <input
                  {...control}
                  type="number"
                  min={0}
                  max={100}
                  step={0.01}
                  value={shownNumber(line.discountPercent)}
                  onChange={(event) => model.setLineDiscount(line.lineId, numberOf(event.target))}
                />
              )}
            </Field>
          </span>
          <strong>{formatCop(orderLineEstimate(line))}</strong>
          <button type="button" className={styles.removeLine} aria-label={texts.removeLine(line.productName)} onClick={() => model.removeLine(line.lineId)}>
            ×
          </button>
        </li>
      ))}
    </ul>
  );
}
