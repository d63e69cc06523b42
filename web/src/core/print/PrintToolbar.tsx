import { useState, type MouseEvent } from 'react';
import './PrintToolbar.css';
import { PrinterIcon } from '../theme/icons';
import { LocalViewSelector } from '../views/LocalViewSelector';
import type { PrintFormat } from './printFormat';
import { printScoped } from './printInventoryTicket';

interface PrintToolbarProps {
  format?: PrintFormat;
  onFormatChange?: (format: PrintFormat) => void;
  onClose?: () => void;
  /** Receives the print button; the default prints only the document that goes with it. */
  onPrint?: (trigger: HTMLButtonElement) => void;
  busy?: boolean;
  printLabel?: string;
  /** When absent the toolbar keeps its own preview state, initially visible. */
  previewVisible?: boolean;
  onPreviewChange?: (visible: boolean) => void;
}

const documentNames: Record<PrintFormat, string> = { ticket: 'Ticket', label: 'Etiqueta', letter: 'Documento' };
const printNames: Record<PrintFormat, string> = { ticket: 'ticket', label: 'etiqueta', letter: 'carta' };
const formatOptions: ReadonlyArray<{ value: PrintFormat; label: string }> = [
  { value: 'ticket', label: 'Ticket 80 mm' },
  { value: 'letter', label: 'Carta' },
];

/** The bar above a document to print; it never prints itself. */
export function PrintToolbar({
  format = 'ticket',
  onFormatChange,
  onClose,
  onPrint,
  busy = false,
  printLabel,
  previewVisible,
  onPreviewChange,
}: PrintToolbarProps) {
  const [ownPreviewVisible, setOwnPreviewVisible] = useState(true);
  const visible = previewVisible ?? ownPreviewVisible;

  function togglePreview() {
    setOwnPreviewVisible(!visible);
    onPreviewChange?.(!visible);
  }

  function print(event: MouseEvent<HTMLButtonElement>) {
    const trigger = event.currentTarget;
    if (onPrint) onPrint(trigger);
    else printScoped(trigger);
  }

  return (
    <section
      className="tendral-print-toolbar no-print"
      data-preview={visible ? 'visible' : 'hidden'}
      aria-label="Opciones de impresión"
    >
      <strong className="tendral-print-toolbar-title">{documentNames[format]} listo para imprimir</strong>
      {onFormatChange && (
        <LocalViewSelector label="Formato de impresión" value={format} options={formatOptions} onChange={onFormatChange} />
      )}
      <div className="tendral-print-toolbar-actions">
        <button type="button" className="secondary-button" onClick={togglePreview}>
          {visible ? 'Ocultar vista previa' : 'Ver vista previa'}
        </button>
        {onClose && (
          <button type="button" className="secondary-button" onClick={onClose}>
            Cerrar
          </button>
        )}
        <button type="button" className="primary-button" onClick={print} disabled={busy}>
          <PrinterIcon />
          {busy ? 'Abriendo…' : (printLabel ?? `Imprimir ${printNames[format]}`)}
        </button>
      </div>
    </section>
  );
}
