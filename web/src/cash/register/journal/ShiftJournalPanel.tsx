import { useRef, useState, type FormEvent } from 'react';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { shortDateTimeText } from '../../../core/dates/spanishDateTexts';
import { formatCop } from '../../../core/money/copFormat';
import { Field, FormMessage, TextField, type FormNotice } from '../../../core/ui';
import { saveCashTurnNote, voidCashTurnNote } from './cashTurnNoteWrites';
import type { CashJournalEntry, CashJournalKind } from './journalRecords';
import { journalTexts } from './journalTexts';
import { pendingSaveFor, saveSignature, type PendingSave } from './pendingSave';
import type { ShiftJournal } from './ShiftJournalFeed';
import styles from './ShiftJournalPanel.module.css';

export interface ShiftJournalPanelProps {
  tenantId: string;
  sessionId: string;
  /** True while the register is open: entries can be added and voided. */
  open: boolean;
  journal: ShiftJournal;
}

const messageOf = (failure: unknown) => (failure instanceof Error ? failure.message : String(failure));

// A cash entry needs a whole positive number of pesos the database can hold exactly.
function isCashAmount(amount: number): boolean {
  return Number.isSafeInteger(amount) && amount > 0;
}

/** Notes and cash movements of the shift, recorded without closing the register. */
export function ShiftJournalPanel({ tenantId, sessionId, open, journal }: ShiftJournalPanelProps) {
  const [kind, setKind] = useState<CashJournalKind>('cash_expense');
  const [concept, setConcept] = useState('');
  const [amountText, setAmountText] = useState('');
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<FormNotice | null>(null);
  const [confirmingId, setConfirmingId] = useState<string | null>(null);
  const pending = useRef<PendingSave | null>(null);
  const running = useRef(false);

  // "Guardado. Tu caja sigue abierta…" stops being true once the register closes, so a change of
  // the register's state takes the last message and any pending void question with it.
  const [seenOpen, setSeenOpen] = useState(open);
  if (seenOpen !== open) {
    setSeenOpen(open);
    setMessage(null);
    setConfirmingId(null);
  }

  const isNote = kind === 'note';
  const amount = Number(amountText);
  const canSave = !busy && concept.trim().length >= 2 && (isNote || isCashAmount(amount));
  const liveCount = journal.entries.filter((entry) => !entry.voided_at).length;

  async function run(action: () => Promise<string>) {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    setMessage(null);
    try {
      setMessage({ text: await action(), tone: 'success' });
      publishDataChange(tenantId, ['cash']);
    } catch (failure) {
      setMessage({ text: messageOf(failure), tone: 'error' });
    } finally {
      running.current = false;
      setBusy(false);
    }
  }

  function save(event: FormEvent) {
    event.preventDefault();
    if (!canSave) return;
    const savedAmount = isNote ? 0 : amount;
    const attempt = pendingSaveFor(pending.current, saveSignature(kind, concept, savedAmount));
    pending.current = attempt;
    void run(async () => {
      await saveCashTurnNote(tenantId, sessionId, attempt.id, kind, concept.trim(), savedAmount);
      pending.current = null;
      setConcept('');
      setAmountText('');
      return journalTexts.saved;
    });
  }

  function confirmVoid(id: string) {
    void run(async () => {
      await voidCashTurnNote(tenantId, sessionId, id);
      setConfirmingId(null);
      return journalTexts.voided;
    });
  }

  return (
    <details className={styles.panel}>
      <summary className={styles.summary}>
        {journalTexts.summary} <span className={styles.count}>{journalTexts.savedCount(liveCount)}</span>
      </summary>
      <p className={styles.text}>{journalTexts.intro}</p>
      <p className={styles.text}>{journalTexts.totals(formatCop(journal.totals.other_income), formatCop(journal.totals.cash_expense))}</p>
      {journal.error ? (
        <div className={styles.feedError}>
          <p role="alert">{journal.error}</p>
          <button type="button" className="secondary-button" onClick={journal.refresh}>
            {journalTexts.retry}
          </button>
        </div>
      ) : null}
      {open ? (
        <form className={styles.form} onSubmit={save}>
          <Field label={journalTexts.kindLabel}>
            {(control) => (
              <select {...control} value={kind} disabled={busy} onChange={(event) => setKind(event.target.value as CashJournalKind)}>
                {journalTexts.kindOptions.map(([value, label]) => (
                  <option key={value} value={value}>
                    {label}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <TextField
            label={journalTexts.conceptLabel}
            required
            minLength={2}
            maxLength={120}
            placeholder={journalTexts.conceptPlaceholder}
            value={concept}
            disabled={busy}
            onChange={(event) => setConcept(event.target.value)}
          />
          {isNote ? null : (
            <TextField
              label={journalTexts.amountLabel}
              type="number"
              required
              min={1}
              max={999_999_999_999}
              step={1}
              placeholder="0"
              value={amountText}
              disabled={busy}
              onChange={(event) => setAmountText(event.target.value)}
            />
          )}
          <button type="submit" className="primary-button" disabled={!canSave}>
            {busy ? journalTexts.saving : journalTexts.save}
          </button>
        </form>
      ) : (
        <p className={styles.text}>{journalTexts.closedShift}</p>
      )}
      <FormMessage message={message} />
      <ul className={styles.entries}>
        {journal.entries.toReversed().map((entry) => (
          <JournalEntryItem
            key={entry.id}
            entry={entry}
            canVoid={open && !entry.voided_at && !entry.is_portfolio_void}
            confirming={confirmingId === entry.id}
            busy={busy}
            onAskVoid={() => setConfirmingId(entry.id)}
            onCancelVoid={() => setConfirmingId(null)}
            onConfirmVoid={() => confirmVoid(entry.id)}
          />
        ))}
      </ul>
    </details>
  );
}

interface JournalEntryItemProps {
  entry: CashJournalEntry;
  canVoid: boolean;
  confirming: boolean;
  busy: boolean;
  onAskVoid(): void;
  onCancelVoid(): void;
  onConfirmVoid(): void;
}

function JournalEntryItem({ entry, canVoid, confirming, busy, onAskVoid, onCancelVoid, onConfirmVoid }: JournalEntryItemProps) {
  const voided = Boolean(entry.voided_at);
  return (
    <li className={styles.entry} data-voided={voided || undefined}>
      <div className={styles.entryLine}>
        <div>
          <strong>{entry.concept}</strong>
          <p className={styles.entryMeta}>
            {shortDateTimeText(bogotaCalendarParts(new Date(entry.created_at)))} · {journalTexts.entryKind(entry.kind)}
            {voided ? journalTexts.voidedMark : ''}
          </p>
        </div>
        {entry.kind === 'note' ? null : <span className={styles.amount}>{formatCop(Number(entry.amount_cop))}</span>}
        {canVoid ? (
          <button type="button" className={`secondary-button ${styles.entryButton}`} disabled={busy} onClick={onAskVoid}>
            {journalTexts.voidEntry}
          </button>
        ) : null}
      </div>
      {canVoid && confirming ? (
        <div className={styles.confirm}>
          <p>{journalTexts.voidQuestion}</p>
          <button type="button" className={`primary-button ${styles.entryButton}`} disabled={busy} onClick={onConfirmVoid}>
            {journalTexts.voidConfirm}
          </button>
          <button type="button" className={`secondary-button ${styles.entryButton}`} onClick={onCancelVoid}>
            {journalTexts.voidCancel}
          </button>
        </div>
      ) : null}
    </li>
  );
}
