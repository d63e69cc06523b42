import { useMemo, useState, type FormEvent } from 'react';
import { bogotaDate } from '../../core/dates/bogotaDate';
import { formatCop } from '../../core/money/copFormat';
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { advanceHistoryTexts as texts } from './advancePageTexts';
import { filterReceiptsByEffectiveDate } from './advanceReceiptTotals';
import { advanceHistoryContent, type AdvanceHistoryContent, type AdvanceRange } from './advanceHistoryView';
import { advanceWorkbookName, buildAdvanceWorkbookSheets } from './advanceWorkbook';
import { AdvanceHistoryRow } from './AdvanceHistoryRow';
import { loadAdvanceLedger } from './loadAdvanceLedger';
import styles from './AdvancesPage.module.css';
import { DateInput } from '../../core/ui';

export interface AdvanceHistoryProps {
  tenantId: string;
  /** One customer's advances, all of them; without it the tenant's, by the date they were received. */
  customerId?: string;
  active?: boolean;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : texts.loadFailed;
}

type Outcome = { content: AdvanceHistoryContent; error: null } | { content: null; error: string };

/** The received advances with how each was used or given back, and the workbook of a range. */
export function AdvanceHistory({ tenantId, customerId, active = true }: AdvanceHistoryProps) {
  const today = bogotaDate();
  const [query, setQuery] = useState<AdvanceRange>({ from: today, to: today });
  const [draft, setDraft] = useState<AdvanceRange>(query);
  const [rangeMessage, setRangeMessage] = useState<string | null>(null);
  const [openId, setOpenId] = useState<string | null>(null);
  const [downloaded, setDownloaded] = useState(false);
  const ledger = useRemoteData((signal) => loadAdvanceLedger(tenantId, signal, customerId), [customerId, query.from, query.to], {
    tenantId,
    topics: ['advances'],
    enabled: active,
  });

  const outcome = useMemo((): Outcome | null => {
    if (!ledger.data) return null;
    try {
      return { content: advanceHistoryContent(ledger.data, customerId ? null : query), error: null };
    } catch (failure) {
      return { content: null, error: messageOf(failure) };
    }
  }, [ledger.data, customerId, query]);

  const error = ledger.error !== null ? ledger.error || texts.loadFailed : (outcome?.error ?? null);
  const content = error || ledger.loading ? null : (outcome?.content ?? null);

  function ask(range: AdvanceRange) {
    try {
      filterReceiptsByEffectiveDate([], range.from, range.to);
    } catch (failure) {
      setRangeMessage(messageOf(failure));
      return;
    }
    setRangeMessage(null);
    setDownloaded(false);
    setOpenId(null);
    if (range.from === query.from && range.to === query.to) ledger.reload();
    else setQuery(range);
  }

  function submit(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    ask(draft);
  }

  function askToday() {
    const range = { from: bogotaDate(), to: bogotaDate() };
    setDraft(range);
    ask(range);
  }

  function download() {
    if (!content) return;
    downloadXlsxWorkbook(advanceWorkbookName(query.from, query.to), buildAdvanceWorkbookSheets(content.receipts, query.from, query.to));
    setDownloaded(true);
  }

  return (
    <section className={styles.history} aria-label={customerId ? texts.customerLabel : texts.tenantLabel}>
      <h2>{customerId ? texts.customerTitle : texts.tenantTitle}</h2>
      <p className={styles.muted}>{texts.lead}</p>
      {customerId ? null : (
        <form className={styles.historyFilter} onSubmit={submit} noValidate>
          <label className={styles.field}>
            {texts.from}
            <DateInput required value={draft.from} onChange={(date) => setDraft({ ...draft, from: date })} />
          </label>
          <label className={styles.field}>
            {texts.to}
            <DateInput required value={draft.to} onChange={(date) => setDraft({ ...draft, to: date })} />
          </label>
          <button type="submit" className="primary-button">
            {texts.query}
          </button>
          <button type="button" className="secondary-button" onClick={askToday}>
            {texts.today}
          </button>
          {rangeMessage ? (
            <p role="alert" className={styles.errorLine}>
              {rangeMessage}
            </p>
          ) : null}
        </form>
      )}
      {error ? (
        <div className={styles.alert}>
          <p role="alert">{error}</p>
          <button type="button" className="secondary-button" onClick={ledger.reload}>
            {texts.retry}
          </button>
        </div>
      ) : null}
      {ledger.loading ? <p role="status">{texts.loading}</p> : null}
      {content ? (
        <div className={styles.totals}>
          {(
            [
              [texts.received, content.totals.receivedCop],
              [texts.applied, content.totals.appliedCop],
              [texts.refunded, content.totals.refundedCop],
              [texts.available, content.totals.availableCop],
            ] as const
          ).map(([label, amount]) => (
            <div key={label} className={styles.total}>
              <span>{label}</span>
              <strong>{formatCop(amount)}</strong>
            </div>
          ))}
        </div>
      ) : null}
      {customerId ? null : (
        <div className={styles.historyBar}>
          {content ? <p>{texts.count(content.receipts.length, query.from, query.to)}</p> : null}
          <button type="button" className="secondary-button" disabled={Boolean(error) || !content} onClick={download}>
            {texts.download}
          </button>
          {downloaded ? <p role="status">{texts.downloaded}</p> : null}
        </div>
      )}
      {content && content.receipts.length === 0 ? <p className={styles.empty}>{texts.empty}</p> : null}
      {content && content.receipts.length > 0 ? (
        <ul className={styles.historyList}>
          {content.receipts.map((receipt) => (
            <AdvanceHistoryRow
              key={receipt.movement.id}
              receipt={receipt}
              showCustomer={!customerId}
              open={openId === receipt.movement.id}
              onToggle={() => setOpenId(openId === receipt.movement.id ? null : receipt.movement.id)}
            />
          ))}
        </ul>
      ) : null}
    </section>
  );
}
