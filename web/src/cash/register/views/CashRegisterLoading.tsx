import { ModuleLoading } from '../../../core/workspace/ModuleLoading';
import { cashRegisterTexts as texts } from '../cashRegisterTexts';
import styles from '../CashClosePage.module.css';

/** Until the branches and the status are in: the task's loading card, or what went wrong. */
export function CashRegisterLoading({ message }: { message: string | null }) {
  return (
    <section className={styles.page} aria-label={texts.title}>
      <div className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
      </div>
      {message ? (
        <p className={styles.errorLine} role="alert">
          {message}
        </p>
      ) : (
        <ModuleLoading taskId="cuadre-caja" />
      )}
    </section>
  );
}
