import { useId } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { cashRegisterTexts } from '../cashRegisterTexts';
import type { ClosingFigures } from '../logic';
import styles from './CashCards.module.css';
import flows from './RegisterFlows.module.css';

export interface NextShiftCardProps {
  figures: ClosingFigures;
  baseText: string | null;
  bankDepositChosen: boolean;
  justification: string;
  onBaseText(text: string): void;
  onBankDeposit(chosen: boolean): void;
  onJustification(text: string): void;
}

const texts = cashRegisterTexts.nextShift;

/** Step 3: the base handed to the next shift, where the rest goes, and why the cash differs. */
export function NextShiftCard({ figures, baseText, bankDepositChosen, justification, onBaseText, onBankDeposit, onJustification }: NextShiftCardProps) {
  const radioName = useId();
  const alertId = useId();
  return (
    <section className={styles.card} aria-label={texts.title}>
      <h3>{texts.title}</h3>
      <p className={styles.muted}>{texts.text}</p>
      <label className={styles.label}>
        {texts.baseLabel}
        <span className={styles.moneyInput}>
          <span aria-hidden="true">$</span>
          <input
            type="number"
            min={0}
            max={figures.countedCop}
            value={baseText ?? String(figures.countedCop)}
            aria-invalid={figures.baseAboveCounted || undefined}
            aria-describedby={figures.baseAboveCounted ? alertId : undefined}
            onChange={(event) => onBaseText(event.target.value)}
          />
        </span>
      </label>
      {figures.baseAboveCounted ? (
        <p id={alertId} className={flows.alertLine} role="alert">
          {texts.baseTooHigh}
        </p>
      ) : null}
      {figures.withdrawalCop > 0 ? (
        <>
          <dl className={styles.lines}>
            <div className={styles.bold}>
              <dt>{texts.withdrawalTitle}</dt>
              <dd>{formatCop(figures.withdrawalCop)}</dd>
            </div>
          </dl>
          <p className={styles.muted}>{texts.withdrawalText}</p>
          <fieldset className={flows.radios}>
            <legend>{texts.destination}</legend>
            <label>
              <input type="radio" name={radioName} checked={bankDepositChosen} onChange={() => onBankDeposit(true)} /> {texts.bankDeposit}
            </label>
            <label>
              <input type="radio" name={radioName} checked={!bankDepositChosen} onChange={() => onBankDeposit(false)} /> {texts.otherWithdrawal}
            </label>
          </fieldset>
        </>
      ) : null}
      {figures.differenceCop !== 0 ? (
        <label className={styles.label}>
          {texts.justificationLabel}
          <textarea
            className={styles.textArea}
            placeholder={texts.justificationPlaceholder}
            value={justification}
            onChange={(event) => onJustification(event.target.value)}
          />
        </label>
      ) : null}
    </section>
  );
}
