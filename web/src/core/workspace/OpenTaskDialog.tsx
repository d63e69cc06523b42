import { useEffect, useRef } from 'react';

interface OpenTaskDialogProps {
  label: string;
  onContinue(): void;
  onOpenNew(): void;
  onCancel(): void;
}

/** Asked when a task that already has a tab is opened again. */
export function OpenTaskDialog({ label, onContinue, onOpenNew, onCancel }: OpenTaskDialogProps) {
  const openNew = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    openNew.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onCancel();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onCancel]);
  return (
    <div className="commercial-dialog-backdrop">
      <section className="commercial-dialog open-task-dialog" role="dialog" aria-modal="true" aria-labelledby="open-task-title">
        <p className="page-kicker">Pestaña ya abierta</p>
        <h2 id="open-task-title">¿Cómo quieres continuar?</h2>
        <p>
          Ya tienes <strong>{label}</strong> abierta. Puedes continuar allí o abrir otra pestaña independiente para una tarea nueva.
        </p>
        <div className="invoice-validation-actions">
          <button type="button" className="secondary-button" onClick={onContinue}>
            Seguir en la abierta
          </button>
          <button type="button" className="primary-button" ref={openNew} onClick={onOpenNew}>
            Abrir nueva pestaña
          </button>
          <button type="button" className="secondary-button" onClick={onCancel}>
            Cancelar
          </button>
        </div>
        <p className="open-task-note">No se abrirá ninguna ventana externa del navegador.</p>
      </section>
    </div>
  );
}
