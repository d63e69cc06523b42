import { useRef, useState } from 'react';
import type { ProvisionTenant, TenantProvisionResult } from '../draft/provisionTenant';
import { provisionTexts } from '../draft/provisionTexts';
import type { SetupDraft } from '../draft/setupDraft';
import styles from './TenantSetupPage.module.css';

interface SetupCreationStepProps {
  draft: SetupDraft;
  completed: boolean;
  provision: ProvisionTenant;
  onCreated(): void;
}

function errorText(error: unknown): string {
  return error instanceof Error && error.message ? error.message : provisionTexts.refused;
}

/** The last step: one press creates the tenant; a second press while it runs must not create another. */
export function SetupCreationStep({ draft, completed, provision, onCreated }: SetupCreationStepProps) {
  const [running, setRunning] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [result, setResult] = useState<TenantProvisionResult | null>(null);
  // A ref, not the state: two presses within one frame both see the state before it re-renders.
  const runningRef = useRef(false);

  const create = async () => {
    if (runningRef.current) return;
    runningRef.current = true;
    setRunning(true);
    setError(null);
    try {
      const created = await provision(structuredClone(draft));
      setResult(created);
      onCreated();
    } catch (failure) {
      setError(errorText(failure));
    } finally {
      runningRef.current = false;
      setRunning(false);
    }
  };

  if (completed) {
    const userCount = result?.userCount ?? draft.users.length;
    return (
      <section className={styles.createdPanel}>
        <span className={styles.createdMark} aria-hidden="true">
          ✓
        </span>
        <h3>Tu POS está listo</h3>
        <p>{draft.businessName.trim()}, llegó el momento de vender.</p>
        <p>
          Creamos {userCount} {userCount === 1 ? 'usuario' : 'usuarios'} y activamos Dirección con Diriv Ovuduzo BETA.
        </p>
        <a className={styles.primaryButton} href="/">
          Entrar a mi Tendral POS
        </a>
      </section>
    );
  }

  return (
    <section className={styles.createPanel}>
      <h3>¡Crea tu POS y comienza a vender!</h3>
      <button type="button" className={styles.primaryButton} disabled={running} onClick={() => void create()}>
        {running ? 'Preparando tu POS…' : 'Crear mi POS y vender'}
      </button>
      {error ? (
        <p className={styles.createError} role="alert">
          {error}
        </p>
      ) : null}
    </section>
  );
}
