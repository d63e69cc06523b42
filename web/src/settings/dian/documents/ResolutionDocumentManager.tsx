import { useEffect, useRef, useState, type DragEvent } from 'react';
import { FormMessage, type FormNotice } from '../../../core/ui';
import { ResolutionDocumentItem } from './ResolutionDocumentItem';
import { resolutionFileAccept, resolutionFileMaxMegabytes } from './resolutionDocumentFiles';
import { withDocumentFirst } from './resolutionDocumentList';
import styles from './ResolutionDocumentManager.module.css';
import { isResolutionComplete, type ResolutionDocument } from './resolutionDocumentRecord';
import { readStoredResolutionDocument, uploadResolutionDocument } from './resolutionDocumentStore';
import { resolutionDocumentTexts as texts } from './resolutionDocumentTexts';
import { useResolutionDocuments } from './useResolutionDocuments';

export interface ResolutionDocumentManagerProps {
  tenantId: string;
  canManage: boolean;
}

function failureText(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

/** Stores the authority's resolution documents of the tenant and reads their numbering fields. */
export function ResolutionDocumentManager({ tenantId, canManage }: ResolutionDocumentManagerProps) {
  const { loading, documents, loadError, change } = useResolutionDocuments(tenantId);
  const [busy, setBusy] = useState(false);
  const [dragging, setDragging] = useState(false);
  const [outcome, setOutcome] = useState<{ tenantId: string; notice: FormNotice } | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  // Work started for one tenant reports nothing once another is shown.
  const shownTenant = useRef(tenantId);
  useEffect(() => {
    shownTenant.current = tenantId;
  }, [tenantId]);

  const disabled = !canManage || busy;
  const notice = outcome?.tenantId === tenantId ? outcome.notice : loadError ? { tone: 'error' as const, text: loadError } : null;

  async function runBusy(work: () => Promise<{ document: ResolutionDocument; text: string }>, fallback: string) {
    const forTenant = tenantId;
    setBusy(true);
    setOutcome(null);
    try {
      const { document, text } = await work();
      change(forTenant, (list) => withDocumentFirst(list, document));
      if (shownTenant.current === forTenant) setOutcome({ tenantId: forTenant, notice: { tone: 'success', text } });
    } catch (error) {
      if (shownTenant.current === forTenant) setOutcome({ tenantId: forTenant, notice: { tone: 'error', text: failureText(error, fallback) } });
    } finally {
      setBusy(false);
    }
  }

  async function storeFile(file: File | undefined) {
    if (!file || disabled) return;
    const forTenant = tenantId;
    await runBusy(async () => {
      const document = await uploadResolutionDocument(file, forTenant);
      return { document, text: isResolutionComplete(document) ? texts.savedComplete : texts.savedIncomplete };
    }, texts.uploadFailure);
    if (fileInput.current) fileInput.current.value = '';
  }

  function readAgain(stored: ResolutionDocument) {
    if (disabled) return;
    const forTenant = tenantId;
    void runBusy(async () => {
      const document = await readStoredResolutionDocument(stored, forTenant);
      return { document, text: isResolutionComplete(document) ? texts.readComplete : texts.readIncomplete };
    }, texts.readFailure);
  }

  function dropFile(event: DragEvent<HTMLLabelElement>) {
    event.preventDefault();
    setDragging(false);
    void storeFile(event.dataTransfer.files[0]);
  }

  return (
    <section className={`dian-resolution-manager ${styles.manager}`}>
      <h4 className={styles.subtitle}>{texts.subtitle}</h4>
      <p className={styles.help}>{texts.help}</p>
      {/* The label is the drop zone and opens the chooser; the input stays reachable by keyboard. */}
      <label
        className={`dian-resolution-dropzone ${styles.dropzone}`}
        data-dragging={dragging ? 'true' : undefined}
        data-disabled={disabled ? 'true' : undefined}
        onDragOver={(event) => {
          event.preventDefault();
          if (!disabled) setDragging(true);
        }}
        onDragLeave={() => setDragging(false)}
        onDrop={dropFile}
      >
        <input
          ref={fileInput}
          type="file"
          accept={resolutionFileAccept}
          className="visually-hidden"
          disabled={disabled}
          onChange={(event) => void storeFile(event.target.files?.[0])}
        />
        <strong>{busy ? texts.dropBusy : texts.dropTitle}</strong>
        <span>{texts.dropDetail}</span>
      </label>
      <FormMessage message={notice} />
      {loading ? (
        <p className={styles.help}>{texts.loading}</p>
      ) : documents.length > 0 ? (
        <ul className={styles.list} aria-label={texts.listLabel}>
          {documents.map((document) => (
            <ResolutionDocumentItem key={document.id} document={document} readDisabled={disabled} onRead={readAgain} />
          ))}
        </ul>
      ) : (
        <p className={styles.help}>{texts.none}</p>
      )}
      <p className={styles.note}>Archivo privado por tenant · máximo {resolutionFileMaxMegabytes} MB por archivo · no reemplaza otras resoluciones.</p>
      <aside className={styles.notice}>
        <strong>{texts.noticeTitle}</strong>
        <p>{texts.noticeText}</p>
      </aside>
    </section>
  );
}
