import { useRef } from 'react';
import { Dialog } from '../ui/Dialog';

interface OpenTaskDialogProps {
  label: string;
  onContinue(): void;
  onOpenNew(): void;
  onCancel(): void;
}

/** Asked when a task that already has a tab is opened again. */
export function OpenTaskDialog({ label, onContinue, onOpenNew, onCancel }: OpenTaskDialogProps) {
  const openNew = useRef<HTMLButtonElement>(null);
  return (
    <Dialog
      title="¿Cómo quieres continuar?"
      kicker="Pestaña ya abierta"
      className="open-task-dialog"
      initialFocus={openNew}
      onClose={onCancel}
      footer={
        <>
          <button type="button" className="secondary-button" onClick={onContinue}>
            Seguir en la abierta
          </button>
          <button type="button" className="primary-button" ref={openNew} onClick={onOpenNew}>
            Abrir nueva pestaña
          </button>
          <button type="button" className="secondary-button" onClick={onCancel}>
            Cancelar
          </button>
        </>
      }
    >
      <p>
        Ya tienes <strong>{label}</strong> abierta. Puedes continuar allí o abrir otra pestaña independiente para una tarea nueva.
      </p>
      <p className="open-task-note">No se abrirá ninguna ventana externa del navegador.</p>
    </Dialog>
  );
}
