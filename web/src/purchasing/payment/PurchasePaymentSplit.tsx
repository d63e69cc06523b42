// How a purchase is paid: parts over the payment methods and at most one credit part; the rules
// (clamp, credit, remainder) are the split's logic, this only draws and forwards them.
import { Field } from '../../core/ui/Field';
import {
  addPart,
  canAddPart,
  choosePartMethod,
  creditChoice,
  isCreditChoiceDisabled,
  isSplitComplete,
  removePart,
  setPartAmount,
  setPartCreditDays,
  splitBalanceText,
} from '../logic/paymentSplit';
import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchasePaymentMethod } from '../records/purchasingBootstrap';
import type { PurchasePayment } from '../records/payment';
import { CreditDaysField } from './CreditDaysField';
import { splitTexts as texts } from './paymentTexts';
import styles from './PurchasePayment.module.css';

export interface PurchasePaymentSplitProps {
  /** The purchase's net, whole pesos. */
  totalCop: number;
  payments: readonly PurchasePayment[];
  creditDays: number;
  paymentMethods: readonly PurchasePaymentMethod[];
  onChange(payments: PurchasePayment[], creditDays: number): void;
}

/** A number field read as typed; an empty field counts as 0. */
function typedNumber(text: string): number {
  const value = Number(text);
  return text.trim() === '' || !Number.isFinite(value) ? 0 : value;
}

export function PurchasePaymentSplit({ totalCop, payments, creditDays, paymentMethods, onChange }: PurchasePaymentSplitProps) {
  const parts = [...payments];
  const complete = isSplitComplete(parts, totalCop);
  return (
    <section className={styles.split} aria-label={texts.heading}>
      <header className={styles.splitHeader}>
        <div>
          <h3>{texts.heading}</h3>
          <p>{texts.intro}</p>
        </div>
        <strong>{formatPurchaseCop(totalCop)}</strong>
      </header>
      {parts.map((part, index) => {
        const n = index + 1;
        const credit = part.paymentType === 'credit';
        return (
          <div key={index} className={styles.part} data-credit={credit || undefined}>
            <Field label={texts.part(n)}>
              {(control) => (
                <select
                  {...control}
                  aria-label={texts.methodLabel(n)}
                  value={credit ? creditChoice : (part.paymentMethodId ?? '')}
                  onChange={(event) => onChange(choosePartMethod(parts, index, event.target.value, paymentMethods, creditDays), creditDays)}
                >
                  {paymentMethods.map((method) => (
                    <option key={method.id} value={method.id}>
                      {method.name}
                    </option>
                  ))}
                  <option value={creditChoice} disabled={isCreditChoiceDisabled(parts, index)}>
                    {texts.credit}
                  </option>
                </select>
              )}
            </Field>
            <Field label={texts.amount}>
              {(control) => (
                <input
                  {...control}
                  aria-label={texts.amountLabel(n)}
                  type="number"
                  min={1}
                  step={1}
                  value={part.amountCop === 0 ? '' : String(part.amountCop)}
                  onChange={(event) => onChange(setPartAmount(parts, index, typedNumber(event.target.value), totalCop), creditDays)}
                />
              )}
            </Field>
            {credit ? (
              <CreditDaysField
                days={part.creditDays ?? creditDays}
                onChange={(typed) => {
                  const next = setPartCreditDays(parts, index, typed);
                  onChange(next.parts, next.creditDays);
                }}
              />
            ) : null}
            <button type="button" className={styles.remove} aria-label={texts.removeLabel(n)} onClick={() => onChange(removePart(parts, index), creditDays)}>
              ×
            </button>
          </div>
        );
      })}
      <footer className={styles.balance}>
        <span className={complete ? styles.complete : styles.missing} role="status">
          {splitBalanceText(parts, totalCop)}
        </span>
        <button
          type="button"
          className="secondary-button"
          disabled={!canAddPart(parts, totalCop, paymentMethods)}
          onClick={() => onChange(addPart(parts, totalCop, paymentMethods), creditDays)}
        >
          {texts.addPart}
        </button>
      </footer>
    </section>
  );
}
