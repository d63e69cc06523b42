import { useEffect, useRef, type Dispatch } from 'react';
import type { CashStatus } from '../../../core/records/cashRecords';
import { FormMessage } from '../../../core/ui';
import { cashRegisterTexts } from '../cashRegisterTexts';
import type { CashRegisterForm, CashRegisterFormAction } from '../cashRegisterForm';
import { countedCashFromCounts } from '../logic';
import { CashDifferenceCard } from './CashDifferenceCard';
import { CountedTotalCard } from './CountedTotalCard';
import { DenominationCounter } from './DenominationCounter';
import { InitialBalanceCard } from './InitialBalanceCard';
import styles from './RegisterFlows.module.css';
import cards from './CashCards.module.css';

export interface OpeningCountViewProps {
  status: CashStatus;
  form: CashRegisterForm;
  dispatch: Dispatch<CashRegisterFormAction>;
  submitting: boolean;
  onOpen(): void;
  onAuthorize(): void;
}

const texts = cashRegisterTexts.opening;

/** The count of the cash received at the start of a shift, with the person in charge. */
export function OpeningCountView({ status, form, dispatch, submitting, onOpen, onAuthorize }: OpeningCountViewProps) {
  const responsibleRef = useRef<HTMLInputElement>(null);
  const counted = countedCashFromCounts(form.counts);
  const difference = counted - status.expectedOpeningCop;
  const edit = (changes: Partial<CashRegisterForm>) => dispatch({ type: 'edit', changes });
  const canOpen = !submitting && !status.initialBalanceRequired && form.responsibleName.trim().length >= 2;

  useEffect(() => {
    responsibleRef.current?.focus();
  }, []);

  return (
    <section className={styles.flow} aria-labelledby="cash-opening-title">
      <header className={styles.flowHeader}>
        <p className="page-kicker">{texts.kicker}</p>
        <h2 id="cash-opening-title">{texts.title}</h2>
        <p>{texts.lead}</p>
      </header>
      <section className={cards.card}>
        <h3>{texts.responsibleTitle}</h3>
        <label className={cards.label}>
          {texts.responsibleQuestion}
          <input
            ref={responsibleRef}
            className={styles.textInput}
            type="text"
            aria-label={texts.responsibleTitle}
            autoComplete="name"
            maxLength={120}
            placeholder={texts.responsiblePlaceholder}
            value={form.responsibleName}
            onChange={(event) => edit({ responsibleName: event.target.value })}
          />
        </label>
        <p className={cards.muted}>{texts.responsibleHint}</p>
      </section>
      <InitialBalanceCard
        status={status}
        amountText={form.initialBalanceText}
        submitting={submitting}
        onAmountText={(initialBalanceText) => edit({ initialBalanceText })}
        onAuthorize={onAuthorize}
      />
      <CountedTotalCard title={texts.countedTitle} countedCop={counted} />
      <DenominationCounter counts={form.counts} onCount={(key, count) => dispatch({ type: 'count', key, count })} />
      <CashDifferenceCard form="opening" expectedCop={status.expectedOpeningCop} countedCop={counted} />
      {difference !== 0 ? (
        <div className={cards.label}>
          <label className={cards.label}>
            {texts.noteLabel}
            <textarea
              className={cards.textArea}
              maxLength={500}
              placeholder={texts.notePlaceholder}
              value={form.openingNote}
              onChange={(event) => edit({ openingNote: event.target.value })}
            />
          </label>
          <p className={cards.muted}>{texts.noteHint}</p>
        </div>
      ) : null}
      <FormMessage message={form.message} />
      <div className={styles.actions}>
        <button type="button" className="primary-button" disabled={!canOpen} onClick={onOpen}>
          {submitting ? texts.submitting : texts.submit}
        </button>
      </div>
    </section>
  );
}
