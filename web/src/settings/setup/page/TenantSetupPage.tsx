import { provisionTenant, type ProvisionTenant } from '../draft/provisionTenant';
import { setupReviewForwardLabel, setupStepCount, setupStepFooterText, setupSteps } from '../draft/setupSteps';
import { useSetupWizard } from '../draft/useSetupWizard';
import { SetupCreationStep } from './SetupCreationStep';
import { SetupProgressLine } from './SetupProgressLine';
import { SetupStepContent } from './SetupStepContent';
import { SetupStepNav } from './SetupStepNav';
import { SetupTopBar } from './SetupTopBar';
import styles from './TenantSetupPage.module.css';

/** The wizard a newcomer walks through to create a business; it needs no session. */
export function TenantSetupPage({ provision = provisionTenant }: { provision?: ProvisionTenant }) {
  const wizard = useSetupWizard();
  const { draft, stepIndex, currentComplete } = wizard;
  const step = setupSteps[stepIndex];
  const isLast = stepIndex === setupStepCount - 1;

  return (
    <div className={styles.page}>
      <SetupTopBar />
      <div className={styles.layout}>
        <aside className={styles.side}>
          <div className={styles.sideIntro}>
            <p className={styles.sideKicker}>Tu POS, a tu manera</p>
            <h1>Empecemos bien para que vendas mejor.</h1>
            <p className={styles.sideLong}>Responde lo esencial. Nosotros organizamos el resto para que llegues a tu primera venta sin enredos.</p>
          </div>
          <SetupStepNav draft={draft} stepIndex={stepIndex} onChoose={wizard.chooseStep} />
          <div className={styles.saveNote}>
            <strong>Tu avance está guardado</strong>
            <span>Puedes continuar luego en este navegador.</span>
          </div>
        </aside>
        <main className={styles.main}>
          <SetupProgressLine stepIndex={stepIndex} />
          <section className={styles.card} aria-labelledby="setup-step-title">
            <header className={styles.cardHeader}>
              <p className={styles.eyebrow}>{step.eyebrow}</p>
              <h2 id="setup-step-title">{step.title}</h2>
              <p>{step.description}</p>
            </header>
            {step.key === 'create' ? (
              <SetupCreationStep draft={draft} completed={wizard.completed} provision={provision} onCreated={wizard.markCreated} />
            ) : (
              // Keyed by step so each screen mounts fresh and its first field takes the focus.
              <SetupStepContent key={step.key} stepKey={step.key} wizard={wizard} />
            )}
          </section>
          <footer className={styles.footer}>
            <button type="button" className={styles.backButton} disabled={stepIndex === 0} onClick={wizard.goBack}>
              ← Atrás
            </button>
            {isLast ? null : (
              <>
                <p className={styles.footerText} data-complete={currentComplete ? 'true' : undefined}>
                  {setupStepFooterText(currentComplete)}
                </p>
                <button type="button" className={styles.primaryButton} disabled={!currentComplete} onClick={wizard.goForward}>
                  {step.key === 'review' ? setupReviewForwardLabel : 'Guardar y continuar'}
                </button>
              </>
            )}
          </footer>
        </main>
      </div>
    </div>
  );
}
