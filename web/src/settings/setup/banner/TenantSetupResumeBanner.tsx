import { useEffect, useState } from 'react';
import { readSetupResumeState } from '../draft/setupStorage';
import { setupStepCount } from '../draft/setupSteps';
import styles from './TenantSetupResumeBanner.module.css';

/** Invites back to a setup left half-way; follows the wizard open in other windows. */
export function TenantSetupResumeBanner() {
  const [state, setState] = useState(readSetupResumeState);
  const [dismissed, setDismissed] = useState(false);

  useEffect(() => {
    const reread = () => setState(readSetupResumeState());
    window.addEventListener('storage', reread);
    return () => window.removeEventListener('storage', reread);
  }, []);

  if (!state || dismissed) return null;
  return (
    <div role="status" className={styles.banner}>
      <div className={styles.text}>
        <p className={styles.step}>
          Setup pendiente · Paso {state.step} de {setupStepCount}
        </p>
        <p className={styles.invite}>Termina de configurar tu POS cuando quieras.</p>
      </div>
      <a className={styles.resume} href="/setup">
        Continuar →
      </a>
      <button type="button" className={styles.close} aria-label="Cerrar aviso de configuración" onClick={() => setDismissed(true)}>
        ×
      </button>
    </div>
  );
}
