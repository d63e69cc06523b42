import { invoiceTexts } from '../invoiceTexts';
import styles from './InvoicePage.module.css';

interface CashGateProps {
  /** Absent while the cash task is not offered: the gate then only lets the operator continue. */
  onOpenCash?: () => void;
  onContinue(): void;
}

/** Asks for the cash register before the first sale of a shift; it never blocks selling. */
export function CashGate({ onOpenCash, onContinue }: CashGateProps) {
  return (
    <section className={`invoice-page invoice-cash-gate ${styles.gate}`} aria-labelledby="invoice-cash-gate-title">
      <header className="page-header">
        <p className="page-kicker">{invoiceTexts.gateKicker}</p>
        <h1 id="invoice-cash-gate-title">{invoiceTexts.title}</h1>
        <p>{invoiceTexts.gateIntro}</p>
      </header>
      <div className={styles.gateCard}>
        <span className={styles.gateSymbol} aria-hidden="true">
          {invoiceTexts.gateSymbol}
        </span>
        <div>
          <h2>{invoiceTexts.gateHeading}</h2>
          <p>{invoiceTexts.gateText}</p>
          <div className={styles.gateActions}>
            {onOpenCash ? (
              <button type="button" className="primary-button" onClick={onOpenCash}>
                {invoiceTexts.openCash}
              </button>
            ) : null}
            <button type="button" className="secondary-button" onClick={onContinue}>
              {invoiceTexts.continueForNow}
            </button>
          </div>
        </div>
      </div>
    </section>
  );
}
