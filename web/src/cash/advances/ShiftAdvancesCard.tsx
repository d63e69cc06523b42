import { useState } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { shiftAdvancesTexts as texts } from './advancePageTexts';
import { loadAdvanceLedger } from './loadAdvanceLedger';
import { summarizeAdvanceCash } from './summarizeAdvanceCash';
import styles from './AdvancesPage.module.css';

export interface ShiftAdvancesCardProps {
  tenantId: string;
  branchId: string;
  /** The shift shown; without one the card covers `from` to `to` (YYYY-MM-DD). */
  sessionId?: string;
  from?: string;
  to?: string;
  active?: boolean;
}

/**
 * What customer advances moved in a shift or a range of the branch. Closed at first; it reads the
 * tenant's whole ledger only while open, because what is left of a receipt depends on every later use.
 */
export function ShiftAdvancesCard({ tenantId, branchId, sessionId, from, to, active = true }: ShiftAdvancesCardProps) {
  const [open, setOpen] = useState(false);
  const scoped = Boolean(sessionId) || Boolean(from && to);
  const summary = useRemoteData(
    async (signal) => summarizeAdvanceCash(await loadAdvanceLedger(tenantId, signal), sessionId ? { branchId, sessionId } : { branchId, from, to }),
    [branchId, sessionId, from, to],
    { tenantId, topics: ['advances', 'cash'], enabled: open && active && scoped },
  );
  const shown = summary.loading || summary.error !== null ? null : summary.data;

  return (
    <details className={styles.shiftCard} open={open} onToggle={(event) => setOpen(event.currentTarget.open)}>
      <summary>
        {texts.summary}
        {shown ? ` ${texts.summaryTotal(formatCop(shown.receivedCop))}` : null}
      </summary>
      <p>{texts.explanation}</p>
      <p className={styles.muted}>{sessionId ? texts.sessionScope : texts.rangeScope(from ?? '', to ?? '')}</p>
      {summary.error !== null ? (
        <div className={styles.alert}>
          <p role="alert">{texts.failed}</p>
          <button type="button" className="secondary-button" onClick={summary.reload}>
            {texts.retry}
          </button>
        </div>
      ) : null}
      {open && summary.loading ? <p role="status">{texts.loading}</p> : null}
      {shown ? (
        <>
          <dl className={styles.shiftFigures}>
            {(
              [
                [texts.received, shown.receivedCop],
                [texts.used, shown.usedCop],
                [texts.refunded, shown.refundedCop],
                [texts.available, shown.availableCop],
              ] as const
            ).map(([label, amount]) => (
              <div key={label}>
                <dt>{label}</dt>
                <dd>{formatCop(amount)}</dd>
              </div>
            ))}
          </dl>
          {shown.methods.length > 0 ? (
            <ul className={styles.methodLines}>
              {shown.methods.map((method) => (
                <li key={method.name}>{texts.methodLine(method.name, formatCop(method.receivedCop), formatCop(method.refundedCop))}</li>
              ))}
            </ul>
          ) : null}
          <p className={styles.muted}>{texts.closingNote}</p>
        </>
      ) : null}
    </details>
  );
}
