// Step 4: validate the certificate and configuration, then run the automatic test set.
import { dianConnectorPendingStep, type DianTestSetRun } from '../dianActivationRecords';
import { DianNotice } from '../DianNotice';
import type { DianActivation } from '../useDianActivation';
import styles from '../DianWizard.module.css';
import { countWord } from '../../../../core/text/countText';

function testSetProgressText(run: DianTestSetRun): string {
  const rejected = run.rejectedDocuments > 0 ? ` · ${run.rejectedDocuments} ${countWord(run.rejectedDocuments, 'rechazado', 'rechazados')}` : '';
  return `Progreso: ${run.acceptedDocuments} de ${run.totalDocuments} ${countWord(run.totalDocuments, 'aceptado', 'aceptados')}${rejected}.`;
}

function testSetButtonText(card: DianActivation): string {
  if (card.running) return 'Ejecutando TestSet…';
  return card.latestRun?.status === 'running' ? 'Continuar TestSet automático' : 'Iniciar TestSet automático';
}

function headings(ready: boolean, connectorPending: boolean): { title: string; line: string } {
  if (ready) {
    return {
      title: 'Valida y envía las pruebas',
      line: 'Primero pulsa “Validar certificado y configuración”. Si pasa, pulsa “Iniciar TestSet automático” para enviar las pruebas a DIAN.',
    };
  }
  if (connectorPending) {
    return {
      title: 'La información del tenant está completa',
      line: 'Los datos quedaron guardados. Ahora Tendral debe completar la conexión técnica del ambiente de habilitación. El cliente no tiene que cambiar nada en DIAN.',
    };
  }
  return { title: 'Aún faltan datos', line: 'Vuelve al paso pendiente. Tendral te indicará exactamente qué dato falta antes de permitir una prueba.' };
}

export function VerificationStep({ card }: { card: DianActivation }) {
  const ready = Boolean(card.configuration?.readyForAutomaticTestSet);
  const connectorPending = card.configuration?.nextStep === dianConnectorPendingStep;
  const { title, line } = headings(ready, connectorPending);
  const run = card.latestRun;
  const accepted = run?.status === 'accepted';
  return (
    <section className={styles.step} aria-labelledby="dian-step-4-title">
      <p className={styles.kicker}>Paso 4 de 5</p>
      <h3 id="dian-step-4-title">{title}</h3>
      <p>{line}</p>
      <h4>Qué ocurrirá después</h4>
      <ul className={styles.checklist}>
        <li>Tendral validará el certificado y los datos del tenant.</li>
        <li>Generará facturas y notas exclusivas para habilitación.</li>
        <li>Enviará el TestSet y consultará la respuesta de DIAN.</li>
        <li>Mostrará cada documento aceptado o rechazado.</li>
      </ul>
      <DianNotice title="Pruebas sin efecto fiscal">El TestSet usa documentos ficticios y el ambiente de habilitación. Nunca activa producción automáticamente.</DianNotice>
      {run ? (
        <p role="status" aria-live="polite">
          {testSetProgressText(run)}
        </p>
      ) : null}
      {run?.lastError ? (
        <p className={styles.error} role="alert">
          {run.lastError}
        </p>
      ) : null}
      {accepted ? (
        <p>
          Pruebas aceptadas. Confirma “Habilitado” en el portal DIAN. Después debes asociar la numeración real y activar la emisión de esta empresa. Esta
          pantalla todavía no emite ventas reales.
        </p>
      ) : null}
      <div className={styles.actions}>
        {ready ? (
          <button type="button" className="secondary-button" disabled={!card.canManage || card.validating || card.running} onClick={card.validate}>
            {card.validating ? 'Validando…' : 'Validar certificado y configuración'}
          </button>
        ) : null}
        {ready && !accepted ? (
          <button
            type="button"
            className="primary-button"
            disabled={!card.canManage || card.running || card.validating || !card.preflightPassed}
            onClick={card.runTestSet}
          >
            {testSetButtonText(card)}
          </button>
        ) : null}
        {!ready && !connectorPending ? (
          <button type="button" className="secondary-button" onClick={card.showPendingStep}>
            Ir al paso pendiente
          </button>
        ) : null}
        <button type="button" className="secondary-button" onClick={() => card.showStep(5)}>
          Revisar numeración de producción
        </button>
      </div>
    </section>
  );
}
