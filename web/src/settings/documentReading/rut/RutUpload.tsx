import { useRef, useState, type DragEvent } from 'react';
import { rutMediaTypes } from './checkRutFile';
import { readRutDocument } from './readRutDocument';
import { RutFieldsToCheck } from './rutFieldsToCheck';
import type { RutFields } from './rutFields';
import styles from './RutUpload.module.css';

export interface RutUploadProps {
  /** The fields of each successful reading, for the business step to take. */
  onRead: (fields: RutFields) => void;
}

const readFailure = 'No pudimos leer el RUT. Completa los datos manualmente.';
const readDone = '¡Listo! Revisa los datos antes de continuar.';

/** The drop zone of the business step: reads a RUT in this browser; the file goes nowhere. */
export function RutUpload({ onRead }: RutUploadProps) {
  const [dragging, setDragging] = useState(false);
  const [reading, setReading] = useState(false);
  const [status, setStatus] = useState('');
  const [fileName, setFileName] = useState('');
  const [error, setError] = useState('');
  const fileInput = useRef<HTMLInputElement>(null);

  async function read(file: File | undefined) {
    if (!file || reading) return;
    setError('');
    setFileName(file.name);
    setStatus('Preparando el RUT…');
    setReading(true);
    try {
      onRead(await readRutDocument(file, setStatus));
      setStatus(readDone);
    } catch (failure) {
      if (failure instanceof RutFieldsToCheck) onRead(failure.fields);
      setStatus('');
      setError(failure instanceof Error && failure.message ? failure.message : readFailure);
    } finally {
      setReading(false);
      // Choosing the same file again reads it again.
      if (fileInput.current) fileInput.current.value = '';
    }
  }

  function drop(event: DragEvent<HTMLButtonElement>) {
    event.preventDefault();
    setDragging(false);
    void read(event.dataTransfer.files[0]);
  }

  return (
    <section className={styles.upload}>
      <div className={styles.leadIn}>
        <span className={styles.spark} aria-hidden="true">
          ✨
        </span>
        <div>
          <strong>¿Tienes tu RUT?</strong>
          <p>TendralIA puede completar estos datos por ti.</p>
          <p className={styles.privacy}>Se procesa en este navegador · no guardamos el archivo</p>
        </div>
      </div>
      <input
        ref={fileInput}
        type="file"
        accept={rutMediaTypes.join(',')}
        aria-label="Seleccionar archivo RUT"
        className="visually-hidden"
        tabIndex={-1}
        disabled={reading}
        onChange={(event) => void read(event.target.files?.[0])}
      />
      <button
        type="button"
        className={styles.dropZone}
        data-dragging={dragging ? 'true' : undefined}
        disabled={reading}
        onClick={() => fileInput.current?.click()}
        onDragOver={(event) => {
          event.preventDefault();
          if (!reading) setDragging(true);
        }}
        onDragLeave={() => setDragging(false)}
        onDrop={drop}
      >
        <span className={styles.icon} aria-hidden="true">
          ⬆
        </span>
        <strong>O simplemente suelta tu RUT aquí</strong>
        <span className={styles.detail}>PDF, JPG o PNG · máximo 8 MB</span>
        <span className={styles.action}>{reading ? 'Leyendo…' : status ? 'Cambiar archivo' : 'Elegir archivo'}</span>
      </button>
      <p role="status" className={styles.status}>
        {status ? (
          <>
            <span aria-hidden="true">✓</span> {status} <span className={styles.fileName}>{fileName}</span>
          </>
        ) : null}
      </p>
      {error ? (
        <p role="alert" aria-live="assertive" className={styles.error}>
          <span aria-hidden="true">!</span> {error}
        </p>
      ) : null}
    </section>
  );
}
