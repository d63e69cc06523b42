// "Activación DIAN": the card that takes one business through its enablement as an electronic
// invoicer. A change of tenant, tab activity or permission starts a fresh visit, which also ends
// any validation or test set still running in the visit before.
import { DianNumberingPanel } from '../numbering/DianNumberingPanel';
import { dianStatusLabels, dianWizardTexts as texts } from './dianWizardTexts';
import type { DianStep } from './pendingDianStep';
import { PortalAccessStep } from './steps/PortalAccessStep';
import { ProtectedDataStep } from './steps/ProtectedDataStep';
import { SoftwareStep } from './steps/SoftwareStep';
import { VerificationStep } from './steps/VerificationStep';
import { useDianActivation, type DianActivation, type DianActivationInputs } from './useDianActivation';
import styles from './DianWizard.module.css';

export function DianActivationWizard(inputs: DianActivationInputs) {
  return <DianActivationCard key={`${inputs.tenantId}|${inputs.isActive}|${inputs.canManage}`} {...inputs} />;
}

const steps: readonly DianStep[] = [1, 2, 3, 4, 5];

function statusText(card: DianActivation): string {
  if (card.loading) return texts.statusLoading;
  if (!card.configuration) return texts.statusUnavailable;
  return dianStatusLabels[card.configuration.status] ?? '';
}

function StepContent({ card, onNumberingSaved }: { card: DianActivation; onNumberingSaved?(): void }) {
  switch (card.step) {
    case 1:
      return <PortalAccessStep card={card} />;
    case 2:
      return <SoftwareStep card={card} />;
    case 3:
      return <ProtectedDataStep card={card} />;
    case 4:
      return <VerificationStep card={card} />;
    case 5:
      return <DianNumberingPanel key={card.tenantId} tenantId={card.tenantId} canManage={card.canManage} onSaved={onNumberingSaved} />;
  }
}

function DianActivationCard(inputs: DianActivationInputs) {
  const card = useDianActivation(inputs);
  const stepperOff = card.loading || !card.configuration;
  return (
    <div className={`dian-activation-card ${styles.card}`}>
      <header className={styles.header}>
        <div className={styles.headerText}>
          <p className={styles.kicker}>{texts.kicker}</p>
          <h3>{texts.title}</h3>
          <p>{texts.lead}</p>
        </div>
        <div className={styles.headerStatus}>
          <span className={styles.badge}>{texts.badge}</span>
          <span className={styles.status}>{statusText(card)}</span>
        </div>
      </header>
      {!card.canManage ? <p className={styles.muted}>{texts.viewOnly}</p> : null}
      {card.error ? (
        <p className={`form-message error-message ${styles.error}`} role="alert">
          {card.error}
        </p>
      ) : null}
      {card.notice ? (
        <p className="form-message success-message" role="status">
          {card.notice}
        </p>
      ) : null}
      <ol className={styles.stepper} aria-label={texts.stepperLabel}>
        {steps.map((step, index) => (
          <li key={step}>
            <button
              type="button"
              className={styles.stepButton}
              aria-current={card.step === step ? 'step' : undefined}
              disabled={stepperOff}
              onClick={() => card.showStep(step)}
            >
              <span className={styles.stepNumber}>{step}</span>{' '}
              <span>{texts.stepNames[index]}</span>
            </button>
          </li>
        ))}
      </ol>
      {card.loading ? <p className={styles.muted}>{texts.loading}</p> : null}
      {!card.loading && card.configuration ? <StepContent card={card} onNumberingSaved={inputs.onNumberingSaved} /> : null}
    </div>
  );
}
