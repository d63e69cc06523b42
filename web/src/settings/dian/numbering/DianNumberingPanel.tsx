import { useEffect, useId, useRef, useState, type FormEvent } from 'react';
import { listResolutionDocuments } from '../documents/resolutionDocumentStore';
import { isResolutionComplete } from '../documents/resolutionDocumentRecord';
import type { DianNumbering, NumberingResolution } from './dianNumberingRecords';
import styles from './DianNumberingPanel.module.css';
import { getDianNumbering, saveDianNumbering } from './dianNumberingRequests';
import { NumberingFormFields } from './NumberingFormFields';
import { NumberingGuide } from './NumberingGuide';
import { NumberingResolutionList } from './NumberingResolutionList';
import {
  blankNumberingForm,
  formFromDocument,
  formFromResolution,
  numberingSaveBody,
  savedNumberingNotice,
  selectedResolution,
  type NumberingForm,
} from './numberingForm';
import { numberingTexts as texts } from './numberingTexts';

export interface DianNumberingPanelProps {
  tenantId: string;
  canManage: boolean;
  /** After a save the server accepted; the billing profile now carries the selected resolution. */
  onSaved?(): void;
}

function failureText(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

/** The production numbering of the business: its resolutions, the selected one and the first number. */
export function DianNumberingPanel({ tenantId, canManage, onSaved }: DianNumberingPanelProps) {
  if (!canManage) return <p className={styles.noAccess}>{texts.noAccess}</p>;
  // A new tenant starts from nothing; the old one's answers reach a panel that is gone.
  return <NumberingPanelForTenant key={tenantId} tenantId={tenantId} onSaved={onSaved} />;
}

function NumberingPanelForTenant({ tenantId, onSaved }: { tenantId: string; onSaved?(): void }) {
  const [numbering, setNumbering] = useState<DianNumbering | null>(null);
  const [form, setForm] = useState<NumberingForm>(blankNumberingForm);
  const [technicalKey, setTechnicalKey] = useState('');
  const [confirmed, setConfirmed] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const shown = useRef(true);
  const titleId = useId();

  function loadResolution(resolution: NumberingResolution | undefined) {
    setForm(resolution ? formFromResolution(resolution) : blankNumberingForm);
    setTechnicalKey('');
    setConfirmed(false);
    setError(null);
    setNotice(null);
  }

  function startNewResolution() {
    setForm(blankNumberingForm);
    setTechnicalKey('');
    setConfirmed(false);
    setNotice(null);
  }

  useEffect(() => {
    shown.current = true;
    Promise.all([getDianNumbering(tenantId), listResolutionDocuments(tenantId)]).then(
      ([read, documents]) => {
        if (!shown.current) return;
        setNumbering(read);
        const selected = selectedResolution(read);
        const filled = selected ? undefined : documents.find(isResolutionComplete);
        if (selected) setForm(formFromResolution(selected));
        else if (filled) {
          setForm(formFromDocument(filled));
          setNotice(`Datos tomados de ${filled.fileName}. Revísalos y escribe únicamente la primera factura en Tendral.`);
        }
      },
      (failure: unknown) => shown.current && setError(failureText(failure, texts.loadFailure)),
    );
    return () => {
      shown.current = false;
    };
  }, [tenantId]);

  const locked = saving || Boolean(numbering?.emissionEnabled);
  const editing = numbering?.resolutions.find((resolution) => resolution.id === form.id);

  async function save(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    if (!numbering || saving) return;
    const body = numberingSaveBody(form, numbering, technicalKey, confirmed);
    setSaving(true);
    setError(null);
    setNotice(null);
    try {
      const answer = await saveDianNumbering(tenantId, body);
      if (!shown.current) return;
      setNumbering(answer);
      loadResolution(selectedResolution(answer));
      setNotice(savedNumberingNotice(body));
      onSaved?.();
    } catch (failure) {
      if (shown.current) setError(failureText(failure, texts.saveFailure));
    } finally {
      if (shown.current) setSaving(false);
    }
  }

  return (
    <section className={styles.panel} aria-labelledby={titleId}>
      <h4 id={titleId} className={styles.title}>
        {texts.title}
      </h4>
      <NumberingGuide />
      <p className={styles.help}>{texts.help}</p>
      {error ? <p className="form-message error-message" role="alert">{error}</p> : null}
      {notice ? <p className="form-message success-message" role="status">{notice}</p> : null}
      {numbering ? (
        <>
          <NumberingResolutionList
            numbering={numbering}
            disabled={locked}
            onReview={loadResolution}
            onAddAnother={startNewResolution}
          />
          <form className={styles.form} onSubmit={(event) => void save(event)}>
            <NumberingFormFields
              form={form}
              disabled={locked}
              keyStored={Boolean(editing?.hasTechnicalKey)}
              technicalKey={technicalKey}
              confirmed={confirmed}
              onChange={(change) => setForm((current) => ({ ...current, ...change }))}
              onTechnicalKey={setTechnicalKey}
              onConfirmed={setConfirmed}
            />
            <button type="submit" className="primary-button" disabled={locked}>
              {saving ? texts.saving : texts.save}
            </button>
          </form>
        </>
      ) : (
        <p className={styles.help}>{error ? texts.notYetAfterError : texts.loading}</p>
      )}
      <aside className={styles.notice}>
        <strong>{texts.startNoticeTitle}</strong>
        <p>{texts.startNotice}</p>
      </aside>
      <p className={styles.help}>{texts.severalResolutions}</p>
    </section>
  );
}
