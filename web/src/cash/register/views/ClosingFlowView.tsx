import type { Dispatch } from 'react';
import type { CashStatus } from '../../../core/records/cashRecords';
import { FormMessage } from '../../../core/ui';
import { cashRegisterTexts } from '../cashRegisterTexts';
import type { CashRegisterForm, CashRegisterFormAction, ClosingStep } from '../cashRegisterForm';
import type { ClosingFigures } from '../logic';
import { CashAdjustmentCard } from './CashAdjustmentCard';
import { CashDifferenceCard } from './CashDifferenceCard';
import { CountedTotalCard } from './CountedTotalCard';
import { DenominationCounter } from './DenominationCounter';
import { NextShiftCard } from './NextShiftCard';
import { RegisteredSalesCard } from './RegisteredSalesCard';
import { SafeguardedCashCard } from './SafeguardedCashCard';
import { ShiftSalesList } from './ShiftSalesList';
import styles from './RegisterFlows.module.css';

export interface ClosingFlowViewProps {
  status: CashStatus;
  form: CashRegisterForm;
  figures: ClosingFigures;
  safeguardedCashCop: number;
  dispatch: Dispatch<CashRegisterFormAction>;
  onClose(): void;
}

const texts = cashRegisterTexts.closing;
const steps: ClosingStep[] = [1, 2, 3];

/** The three steps of a closing: count, review what was registered, confirm the result. */
export function ClosingFlowView({ status, form, figures, safeguardedCashCop, dispatch, onClose }: ClosingFlowViewProps) {
  const { step } = form;
  const edit = (changes: Partial<CashRegisterForm>) => dispatch({ type: 'edit', changes });
  const adjustments = cashRegisterTexts.adjustments;
  return (
    <section className={styles.flow} aria-labelledby="cash-closing-title">
      <header className={styles.flowHeader}>
        <p className="page-kicker">{texts.kicker(step)}</p>
        <h2 id="cash-closing-title">{texts.titles[step - 1]}</h2>
        <p>{texts.leads[step - 1]}</p>
      </header>
      <ol className={styles.stepper} aria-label={texts.stepper}>
        {steps.map((number) => (
          <li key={number} data-active={step >= number} aria-current={step === number ? 'step' : undefined}>
            {number}
          </li>
        ))}
      </ol>
      {step === 1 ? (
        <>
          <CountedTotalCard title={texts.countedTitle} countedCop={figures.countedCop} />
          <DenominationCounter counts={form.counts} onCount={(key, count) => dispatch({ type: 'count', key, count })} />
          <SafeguardedCashCard text={form.safeguardedText} onText={(safeguardedText) => edit({ safeguardedText })} />
        </>
      ) : null}
      {step === 2 ? (
        <>
          <RegisteredSalesCard status={status} safeguardedCashCop={safeguardedCashCop} />
          <ShiftSalesList documents={status.documents} />
          <CashAdjustmentCard
            title={adjustments.incomeTitle}
            sign="+"
            lines={form.otherIncome}
            onAdd={(line) => dispatch({ type: 'add-line', kind: 'otherIncome', line })}
            onRemove={(index) => dispatch({ type: 'remove-line', kind: 'otherIncome', index })}
          />
          <CashAdjustmentCard
            title={adjustments.expenseTitle}
            sign="−"
            lines={form.cashExpenses}
            onAdd={(line) => dispatch({ type: 'add-line', kind: 'cashExpenses', line })}
            onRemove={(index) => dispatch({ type: 'remove-line', kind: 'cashExpenses', index })}
          />
        </>
      ) : null}
      {step === 3 ? (
        <>
          <CashDifferenceCard form="closing" expectedCop={figures.expectedCop} countedCop={figures.countedCop} />
          <NextShiftCard
            figures={figures}
            baseText={form.baseText}
            bankDepositChosen={form.bankDepositChosen}
            justification={form.justification}
            onBaseText={(baseText) => edit({ baseText })}
            onBankDeposit={(bankDepositChosen) => edit({ bankDepositChosen })}
            onJustification={(justification) => edit({ justification })}
          />
        </>
      ) : null}
      <FormMessage message={form.message} />
      <div className={styles.actions}>
        {step > 1 ? (
          <button type="button" className="secondary-button" onClick={() => edit({ step: (step - 1) as ClosingStep })}>
            {texts.back}
          </button>
        ) : null}
        {step < 3 ? (
          <button type="button" className="primary-button" onClick={() => edit({ step: (step + 1) as ClosingStep })}>
            {texts.next}
          </button>
        ) : (
          <button type="button" className="primary-button" disabled={!figures.closingAllowed} onClick={onClose}>
            {texts.close}
          </button>
        )}
      </div>
    </section>
  );
}
