import type { CashCounts } from '../../../core/records/cashRecords';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { billDenominations, coinDenominations, countFromTyped, denominationLabel, denominationValue, isCoinKey, stepCount } from '../logic';
import { DenominationTotalField } from './DenominationTotalField';
import styles from './DenominationCounter.module.css';

export interface DenominationCounterProps {
  counts: CashCounts;
  disabled?: boolean;
  onCount(key: string, count: number): void;
}

const texts = cashRegisterTexts.counter;

function DenominationRow({ denominationKey, count, disabled, onCount }: { denominationKey: string; count: number; disabled?: boolean; onCount(count: number): void }) {
  const label = denominationLabel(denominationValue(denominationKey));
  const coin = isCoinKey(denominationKey);
  return (
    <li className={styles.denomination}>
      <strong>{label}</strong>
      <div className={styles.stepper}>
        <button type="button" aria-label={texts.remove(coin, label)} disabled={disabled} onClick={() => onCount(stepCount(count, -1))}>
          −
        </button>
        <input
          type="number"
          min={0}
          aria-label={texts.count(coin, label)}
          value={count}
          disabled={disabled}
          onChange={(event) => onCount(countFromTyped(event.target.value))}
        />
        <button type="button" aria-label={texts.add(coin, label)} disabled={disabled} onClick={() => onCount(stepCount(count, 1))}>
          +
        </button>
      </div>
      <DenominationTotalField denominationKey={denominationKey} count={count} disabled={disabled} onCount={onCount} />
    </li>
  );
}

/** Bills and coins, each counted with − / +, by count or by the total it makes. */
export function DenominationCounter({ counts, disabled, onCount }: DenominationCounterProps) {
  const groups = [
    { title: texts.bills, keys: billDenominations, className: styles.bills },
    { title: texts.coins, keys: coinDenominations, className: styles.coins },
  ];
  return (
    <div className={styles.counter}>
      {groups.map((group) => (
        <section key={group.title} className={styles.group} aria-label={group.title}>
          <h3>{group.title}</h3>
          <p className={styles.hint}>{texts.hint}</p>
          <ul className={group.className}>
            {group.keys.map((key) => (
              <DenominationRow key={key} denominationKey={key} count={counts[key] ?? 0} disabled={disabled} onCount={(count) => onCount(key, count)} />
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}
