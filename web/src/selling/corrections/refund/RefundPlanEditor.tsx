// The rows that say how received money goes back: a method, an amount and an optional reference
// each. The editor only edits; whether the rows add up is refundPlanIsValid's to say.
import { useMemo } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { Field } from '../../../core/ui/Field';
import {
  creditNoteRefund,
  emptyRefundRow,
  largestRefundCop,
  refundPaymentMethods,
  refundReferenceLength,
  refundRowLimit,
  type RefundRow,
} from './refundPlan';
import { refundTexts } from './refundTexts';
import styles from './RefundPlanEditor.module.css';

export interface RefundPlanEditorProps {
  rows: readonly RefundRow[];
  onChange(rows: RefundRow[]): void;
  /** The tenant's payment methods; only the refund methods among them are offered. */
  methods: readonly PaymentMethod[];
  creditNoteAllowed: boolean;
  /** Whole pesos to give back. */
  amount: number;
  disabled: boolean;
}

export function RefundPlanEditor({ rows, onChange, methods, creditNoteAllowed, amount, disabled }: RefundPlanEditorProps) {
  const refundMethods = useMemo(() => refundPaymentMethods(methods), [methods]);
  const changeRow = (index: number, change: Partial<RefundRow>) =>
    onChange(rows.map((row, at) => (at === index ? { ...row, ...change } : row)));

  return (
    <fieldset className={styles.editor} disabled={disabled}>
      <legend className={styles.legend}>{refundTexts.legend}</legend>
      <p className={styles.lead}>
        {refundTexts.amountLead}
        <strong>{formatCop(amount)}</strong>
        {refundTexts.amountTail}
      </p>
      {amount > 0 ? (
        <>
          {rows.map((row, index) => {
            const n = index + 1;
            return (
              <div key={index} className={styles.row}>
                <Field label={refundTexts.method(n)}>
                  {(control) => (
                    <select {...control} value={row.method} onChange={(event) => changeRow(index, { method: event.target.value })}>
                      <option value="">{refundTexts.chooseMethod}</option>
                      {refundMethods.map((method) => (
                        <option key={method.id} value={method.id}>
                          {method.name}
                        </option>
                      ))}
                      {creditNoteAllowed ? <option value={creditNoteRefund}>{refundTexts.creditNoteOption}</option> : null}
                    </select>
                  )}
                </Field>
                <Field label={refundTexts.amount(n)}>
                  {(control) => (
                    <input
                      {...control}
                      type="number"
                      min={1}
                      max={largestRefundCop}
                      step={1}
                      value={row.amount}
                      onChange={(event) => changeRow(index, { amount: event.target.value })}
                    />
                  )}
                </Field>
                <Field label={refundTexts.reference(n)}>
                  {(control) => (
                    <input
                      {...control}
                      maxLength={refundReferenceLength}
                      value={row.reference}
                      onChange={(event) => changeRow(index, { reference: event.target.value })}
                    />
                  )}
                </Field>
                {rows.length > 1 ? (
                  <button
                    type="button"
                    className="secondary-button"
                    aria-label={refundTexts.removeAria(n)}
                    onClick={() => onChange(rows.filter((_, at) => at !== index))}
                  >
                    {refundTexts.remove}
                  </button>
                ) : null}
              </div>
            );
          })}
          {rows.length < refundRowLimit ? (
            <button type="button" className={`secondary-button ${styles.add}`} onClick={() => onChange([...rows, { ...emptyRefundRow }])}>
              {refundTexts.addRow}
            </button>
          ) : null}
        </>
      ) : (
        <p className={styles.lead}>{refundTexts.nothingToGiveBack}</p>
      )}
    </fieldset>
  );
}
