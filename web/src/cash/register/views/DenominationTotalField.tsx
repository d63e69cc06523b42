import { useState, type KeyboardEvent } from 'react';
import { copFormatter } from '../../../core/money/copFormat';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { commitDenominationTotal, denominationLabel, denominationValue, isCoinKey, totalFieldDigits } from '../logic';
import styles from './DenominationCounter.module.css';

export interface DenominationTotalFieldProps {
  denominationKey: string;
  count: number;
  disabled?: boolean;
  onCount(count: number): void;
}

/**
 * The value of one denomination typed as money: "150000" on "$50 mil" counts 3 bills. A total
 * that is not a multiple of the denomination is refused and the field shows the count's total again.
 */
export function DenominationTotalField({ denominationKey, count, disabled, onCount }: DenominationTotalFieldProps) {
  const value = denominationValue(denominationKey);
  const label = denominationLabel(value);
  const coin = isCoinKey(denominationKey);
  const shownTotal = copFormatter.format(value * count);
  // The typed text lives only while the operator edits; any count change shows the count's total.
  const [editing, setEditing] = useState<{ text: string; count: number } | null>(null);
  const [refusal, setRefusal] = useState<{ text: string; count: number } | null>(null);
  const text = editing && editing.count === count ? editing.text : shownTotal;
  const problem = refusal && refusal.count === count ? refusal.text : null;

  function commit() {
    if (!editing || editing.count !== count) return;
    setEditing(null);
    const outcome = commitDenominationTotal(denominationKey, editing.text);
    if ('error' in outcome) {
      setRefusal({ text: outcome.error, count });
      return;
    }
    setRefusal(null);
    onCount(outcome.count);
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    commit();
  }

  return (
    <div className={styles.totalField}>
      <span aria-hidden="true">$</span>
      <input
        type="text"
        inputMode="numeric"
        autoComplete="off"
        aria-label={cashRegisterTexts.counter.total(coin, label)}
        aria-invalid={problem ? true : undefined}
        value={text}
        disabled={disabled}
        onFocus={(event) => event.currentTarget.select()}
        onChange={(event) => {
          setRefusal(null);
          setEditing({ text: totalFieldDigits(event.target.value), count });
        }}
        onKeyDown={onKeyDown}
        onBlur={commit}
      />
      {problem ? (
        <p className={styles.problem} role="alert">
          {problem}
        </p>
      ) : null}
    </div>
  );
}
