import { useRef, useState, type FormEvent } from 'react';
import { bogotaCalendarParts } from '../../core/dates/calendarParts';
import { mediumDateTimeText } from '../../core/dates/spanishDateTexts';
import { withholdingLabel } from '../logic/withholdings';
import { formatPurchaseCop } from '../logic/purchaseText';
import type { StoredPurchaseWithholding } from '../records/purchase';
import { declareWithholdingRemittance } from './remittanceApi';
import {
  canSaveRemittance,
  declarableStatuses,
  remittanceReferenceLength,
  remittanceStatusLabels,
  storedRemittanceStatus,
  type DeclaredRemittanceStatus,
  type RemittanceDraft,
} from './remittanceRecords';
import { remittanceTexts as texts } from './remittanceTexts';
import styles from './Remittance.module.css';

export interface WithholdingRemittanceFormProps {
  isDirection: boolean;
  tenantId: string;
  withholding: StoredPurchaseWithholding;
}

function draftFrom(withholding: StoredPurchaseWithholding): RemittanceDraft {
  const stored = storedRemittanceStatus(withholding);
  return { status: stored === 'unknown' ? '' : stored, reference: withholding.remittanceReference ?? '', confirmed: false };
}

type Outcome = { kind: 'saved' } | { kind: 'failed'; message: string } | null;

/** One withholding's declaration: what is recorded, and for the owner the form that records a new one. */
export function WithholdingRemittanceForm({ isDirection, tenantId, withholding }: WithholdingRemittanceFormProps) {
  // The withholding as the server last answered it, so a saved declaration shows without a reload;
  // a fresher copy from the page's own reload replaces it.
  const [given, setGiven] = useState(withholding);
  const [shown, setShown] = useState(withholding);
  if (given !== withholding) {
    setGiven(withholding);
    setShown(withholding);
  }
  const [draft, setDraft] = useState(() => draftFrom(withholding));
  const [saving, setSaving] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>(null);
  const inFlight = useRef(false);

  const label = withholdingLabel(shown);
  const stored = storedRemittanceStatus(shown);
  const allowed = canSaveRemittance(draft, saving);

  // Any change of what is declared asks for the confirmation again.
  const change = (next: Partial<Pick<RemittanceDraft, 'status' | 'reference'>>) => setDraft((current) => ({ ...current, ...next, confirmed: false }));

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (!canSaveRemittance(draft, saving) || inFlight.current || draft.status === '') return;
    inFlight.current = true;
    setSaving(true);
    setOutcome(null);
    try {
      const answer = await declareWithholdingRemittance(shown.id, { status: draft.status, reference: draft.reference.trim() }, tenantId);
      setShown(answer.withholding);
      setDraft((current) => ({ ...current, confirmed: false }));
      setOutcome({ kind: 'saved' });
    } catch (failure) {
      setOutcome({ kind: 'failed', message: failure instanceof Error && failure.message ? failure.message : texts.failure });
    } finally {
      inFlight.current = false;
      setSaving(false);
    }
  }

  return (
    <form className={styles.form} aria-label={texts.formLabel(label)} onSubmit={(event) => void submit(event)}>
      <strong>{`${label} · ${formatPurchaseCop(shown.valueCop)}`}</strong>
      <p>{texts.storedStatus(remittanceStatusLabels[stored])}</p>
      {shown.remittanceReference ? <p>{texts.support(shown.remittanceReference)}</p> : null}
      {shown.remittanceRecordedAt ? <p>{texts.recordedAt(mediumDateTimeText(bogotaCalendarParts(new Date(shown.remittanceRecordedAt))))}</p> : null}
      {isDirection ? (
        <div className={styles.fields}>
          <label>
            {texts.statusField}
            <select value={draft.status} disabled={saving} onChange={(event) => change({ status: event.target.value as DeclaredRemittanceStatus | '' })}>
              <option value="">{texts.statusPlaceholder}</option>
              {declarableStatuses(stored).map((status) => (
                <option key={status} value={status}>
                  {remittanceStatusLabels[status]}
                </option>
              ))}
            </select>
          </label>
          <label>
            {texts.referenceField}
            <input
              type="text"
              required
              disabled={saving}
              minLength={remittanceReferenceLength.min}
              maxLength={remittanceReferenceLength.max}
              value={draft.reference}
              onChange={(event) => change({ reference: event.target.value })}
            />
          </label>
          <label className={styles.check}>
            <input type="checkbox" checked={draft.confirmed} disabled={saving} onChange={(event) => setDraft((current) => ({ ...current, confirmed: event.target.checked }))} />
            {texts.confirmation}
          </label>
          <button type="submit" className="primary-button" disabled={!allowed}>
            {saving ? texts.saving : texts.save}
          </button>
          {saving ? <p role="status">{texts.savingNote}</p> : null}
          {outcome?.kind === 'saved' ? <p role="status">{texts.saved}</p> : null}
          {outcome?.kind === 'failed' ? (
            <p className={styles.failure} role="alert">
              {outcome.message}
            </p>
          ) : null}
        </div>
      ) : (
        <p className={styles.note}>{texts.directionOnly}</p>
      )}
    </form>
  );
}
