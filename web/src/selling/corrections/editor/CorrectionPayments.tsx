// How the corrected remittance is paid: the sale dialog's mode choice and split editor, over the
// correction's own methods.
import { useId } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { Field } from '../../../core/ui/Field';
import { PaymentModeSelector } from '../../validation/PaymentModeSelector';
import { SplitPaymentsEditor } from '../../validation/SplitPaymentsEditor';
import type { CorrectionPayment } from '../api/correctionRecords';
import {
  correctionCashMethod,
  correctionOtherMethods,
  correctionPaymentMode,
  correctionReferenceLimit,
  paymentsForMode,
  paymentsSum,
  singlePayment,
  withSingleReference,
} from './correctionPaymentModes';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

interface CorrectionPaymentsProps {
  methods: readonly PaymentMethod[];
  payments: readonly CorrectionPayment[];
  totalCop: number;
  onPaymentsChange(payments: CorrectionPayment[]): void;
}

export function CorrectionPayments({ methods, payments, totalCop, onPaymentsChange }: CorrectionPaymentsProps) {
  const modeName = useId();
  const mode = correctionPaymentMode(payments, methods);
  const otherMethods = correctionOtherMethods(methods);
  const single = payments[0];

  return (
    <section className={styles.paymentBlock}>
      <PaymentModeSelector
        name={modeName}
        value={mode}
        cashDisabled={!correctionCashMethod(methods)}
        otherDisabled={otherMethods.length === 0}
        onChange={(chosen) => onPaymentsChange(paymentsForMode(chosen, payments, methods, totalCop))}
      />
      {mode === 'split' ? (
        <SplitPaymentsEditor payments={payments} methods={methods} creditBlocked={false} totalCop={totalCop} onChange={onPaymentsChange} />
      ) : (
        <>
          {mode === 'other' ? (
            <Field label={texts.chooseMethod}>
              {(control) => (
                <select
                  {...control}
                  aria-label={texts.methodAria}
                  value={single?.paymentMethodId ?? ''}
                  onChange={(event) => onPaymentsChange(singlePayment(payments, event.target.value, totalCop))}
                >
                  {otherMethods.map((method) => (
                    <option key={method.id} value={method.id}>
                      {method.name}
                    </option>
                  ))}
                </select>
              )}
            </Field>
          ) : null}
          <Field label={texts.applyLabel}>
            {(control) => <input {...control} readOnly value={formatCop(totalCop)} />}
          </Field>
          <Field label={texts.referenceLabel}>
            {(control) => (
              <input
                {...control}
                maxLength={correctionReferenceLimit}
                value={single?.reference ?? ''}
                onChange={(event) => onPaymentsChange(withSingleReference(payments, event.target.value))}
              />
            )}
          </Field>
        </>
      )}
      <dl className={styles.paymentFigures}>
        <div>
          <dt>{texts.newTotal}</dt>
          <dd>{formatCop(totalCop)}</dd>
        </div>
        <div>
          <dt>{texts.paymentsSum}</dt>
          <dd>{formatCop(paymentsSum(payments))}</dd>
        </div>
      </dl>
    </section>
  );
}
