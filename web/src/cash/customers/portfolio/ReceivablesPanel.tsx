import { useId, useMemo, useState } from 'react';
import type { Receivable } from '../../receivableRecord';
import { receivableFilters, visibleReceivables, type ReceivableFilter } from '../logic';
import type { CustomerPaymentBehavior } from '../portfolioRecords';
import { portfolioTexts } from './portfolioTexts';
import { ReceivableRow } from './ReceivableRow';
import styles from './Portfolio.module.css';

const texts = portfolioTexts.receivables;

export interface ReceivablesPanelProps {
  receivables: readonly Receivable[];
  behaviors: readonly CustomerPaymentBehavior[];
  openingSaleId: string | null;
  invoiceFailed: boolean;
  onViewInvoice(saleId: string): void;
  onCollect(receivable: Receivable): void;
}

/** The open receivables in the portfolio's order, narrowed by status and by a search. */
export function ReceivablesPanel({ receivables, behaviors, openingSaleId, invoiceFailed, onViewInvoice, onCollect }: ReceivablesPanelProps) {
  const [filter, setFilter] = useState<ReceivableFilter>('all');
  const [query, setQuery] = useState('');
  const headingId = useId();
  const rows = useMemo(() => visibleReceivables(receivables, filter, query), [receivables, filter, query]);
  const behaviorOf = useMemo(() => new Map(behaviors.map((behavior) => [behavior.customerId, behavior])), [behaviors]);
  const searching = query.trim() !== '';

  return (
    <section className={styles.card} aria-labelledby={headingId}>
      <p className="page-kicker">{texts.kicker}</p>
      <h2 id={headingId}>{texts.title}</h2>
      <div className={styles.listTools}>
        <div role="group" aria-label={texts.filtersLabel} className={styles.filters}>
          {receivableFilters.map((option) => (
            <button key={option.value} type="button" aria-pressed={filter === option.value} onClick={() => setFilter(option.value)}>
              {option.label}
            </button>
          ))}
        </div>
        <label className={styles.search}>
          <span className="visually-hidden">{texts.searchLabel}</span>
          <input type="search" value={query} placeholder={texts.searchPlaceholder} onChange={(event) => setQuery(event.target.value)} />
        </label>
      </div>
      {rows.length > 0 ? (
        <ul className={styles.receivables} aria-label={texts.kicker}>
          {rows.map((receivable) => (
            <ReceivableRow
              key={receivable.id}
              receivable={receivable}
              behavior={behaviorOf.get(receivable.customerId)}
              opening={openingSaleId !== null && openingSaleId === receivable.saleId}
              onViewInvoice={onViewInvoice}
              onCollect={onCollect}
            />
          ))}
        </ul>
      ) : (
        <div className={styles.empty}>
          <strong>{searching ? texts.noMatchTitle : texts.calmTitle}</strong>
          <p>{searching ? texts.noMatchText : texts.calmText}</p>
        </div>
      )}
      {invoiceFailed ? (
        <p role="alert" className={styles.errorLine}>
          {texts.invoiceFailed}
        </p>
      ) : null}
    </section>
  );
}
