import type { FormEvent } from 'react';
import { CrossIcon } from '../appearance/assistantIcons';
import styles from './AssistantFlow.module.css';
import type { AssistantFlow } from './useAssistantFlow';

const scopes = [
  { scope: 'tenant_specific', label: 'Solo en mi negocio' },
  { scope: 'product_general', label: 'Puede afectar a todos' },
] as const;

/** A problem report, or what a thumbs-down answer lacked; sending disables it, so one click sends one report. */
export function AssistantReportForm({ flow }: { flow: AssistantFlow }) {
  const bug = flow.reportTarget?.kind === 'bug';
  const title = bug ? 'Reportar un problema' : '¿Qué faltó en la respuesta?';
  const canSend = !flow.feedbackSending && flow.reportText.trim().length >= 3;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    flow.sendReport();
  };
  return (
    <form className={styles.reportForm} aria-label={title} onSubmit={submit}>
      <div className={styles.reportHeader}>
        <div>
          <h3 className={styles.reportTitle}>{title}</h3>
          <p className={styles.reportHint}>Lo enviaremos para revisión y corrección.</p>
        </div>
        <button type="button" className={styles.closeButton} aria-label="Cerrar reporte" onClick={flow.closeReport}>
          <CrossIcon width={16} height={16} />
        </button>
      </div>
      <div className={styles.scopes} role="group" aria-label="Alcance del problema">
        {scopes.map(({ scope, label }) => (
          <button
            key={scope}
            type="button"
            className={styles.scopeButton}
            aria-pressed={flow.reportScope === scope}
            onClick={() => flow.setReportScope(scope)}
          >
            {label}
          </button>
        ))}
      </div>
      <label className={styles.reportLabel}>
        Cuéntanos brevemente qué ocurrió
        <textarea
          className={styles.reportText}
          autoFocus
          maxLength={2000}
          rows={3}
          placeholder="Ejemplo: intenté guardar una compra y el inventario no cambió."
          value={flow.reportText}
          onChange={(event) => flow.setReportText(event.target.value)}
        />
      </label>
      {flow.feedbackStatus ? (
        <p className={styles.feedbackStatus} role="alert">
          {flow.feedbackStatus}
        </p>
      ) : null}
      <button type="submit" className={styles.sendReport} disabled={!canSend}>
        {flow.feedbackSending ? 'Enviando…' : 'Enviar reporte'}
      </button>
    </form>
  );
}
