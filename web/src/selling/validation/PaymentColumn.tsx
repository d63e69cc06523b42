import { formatCop } from '../../core/money/copFormat';
import { formatMoneyInput } from '../../core/money/moneyInput';
import { Field } from '../../core/ui/Field';
import { MoneyField } from '../../core/ui/MoneyField';
import type { CreditSettings, DocumentPrintFormat } from '../../settings';
import type { PaymentDerived, PaymentDialogState, PaymentMode } from '../payments/paymentDialogState';
import type { PaymentRoles } from '../payments/paymentRoles';
import { PaymentModeSelector } from './PaymentModeSelector';
import { validationTexts as texts } from './validationTexts';
import styles from './InvoiceValidationDialog.module.css';

export interface PaymentColumnProps {
  state: PaymentDialogState;
  derived: PaymentDerived;
  roles: PaymentRoles;
  creditSettings: CreditSettings;
  creditBlocked: boolean;
  /** The text of "Recibido" as typed, or none to show the amount. */
  receivedText: string | null;
  observations: string;
  printFormat: DocumentPrintFormat;
  onMode(mode: PaymentMode): void;
  onReceived(text: string, amount: number | null): void;
  onOtherMethod(methodId: string): void;
  onSplitCashReceived(amount: number | undefined): void;
  onObservations(text: string): void;
  onPrintFormat(format: DocumentPrintFormat): void;
}

function creditTerms(settings: CreditSettings): string {
  const plan = settings.paymentPlan === 'installments' ? texts.installments(settings.installmentCount) : texts.singlePayment;
  const interest = settings.chargeInterest ? texts.monthlyInterest(settings.monthlyInterestRate) : texts.noInterest;
  return texts.creditTerms(settings.termDays, plan, interest);
}

function CreditSummary({ settings }: { settings: CreditSettings }) {
  return (
    <div className={styles.creditSummary}>
      <strong>{texts.creditTitle}</strong>
      <p>{creditTerms(settings)}</p>
      <p>
        {texts.creditPortfolio}
        {settings.limitActiveCreditSales ? texts.creditLimit(settings.maxActiveCreditSales) : ''}
      </p>
    </div>
  );
}

/** How the sale is paid, what was received and the change, the observations and the print format. */
export function PaymentColumn(props: PaymentColumnProps) {
  const { state, derived, roles, creditSettings, creditBlocked } = props;
  const totalCop = derived.totals.totalCop;
  const short = state.paymentMode === 'cash' && state.receivedCop < totalCop;
  return (
    <section className={`payment-review ${styles.payment}`}>
      <PaymentModeSelector name="invoice-payment-mode" value={state.paymentMode} onChange={props.onMode} />
      {state.paymentMode === 'cash' ? (
        <>
          <MoneyField
            label={texts.receivedLabel}
            value={props.receivedText ?? formatMoneyInput(String(state.receivedCop))}
            data-minimum={totalCop}
            onChange={props.onReceived}
          />
          {short ? (
            <p className="commercial-error" role="alert">
              {texts.cashShort}
            </p>
          ) : null}
        </>
      ) : null}
      {state.paymentMode === 'other' ? (
        <>
          <Field label={texts.chooseMethodLabel}>
            {(control) => (
              <select {...control} value={state.otherMethodId} onChange={(event) => props.onOtherMethod(event.target.value)}>
                {roles.otherMethods.map((method) => {
                  const blocked = creditBlocked && method.id === roles.creditMethodId;
                  return (
                    <option key={method.id} value={method.id} disabled={blocked}>
                      {blocked ? texts.creditNeedsCustomer(method.name) : method.name}
                    </option>
                  );
                })}
              </select>
            )}
          </Field>
          {creditBlocked ? (
            <div className={styles.note}>
              <strong>{texts.creditBlockedTitle}</strong>
              <p>{texts.creditBlockedText}</p>
            </div>
          ) : null}
          {derived.creditSale ? <CreditSummary settings={creditSettings} /> : null}
        </>
      ) : null}
      {state.paymentMode === 'split' && derived.cashPart > 0 ? (
        <MoneyField
          label={texts.splitCashLabel}
          value={formatMoneyInput(String(state.splitCashReceived ?? derived.cashPart))}
          data-minimum={derived.cashPart}
          onChange={(text, amount) => props.onSplitCashReceived(text === '' ? undefined : (amount ?? Number.NaN))}
        />
      ) : null}
      {state.paymentMode === 'split' && derived.creditPart > 0 ? <p className={styles.note}>{texts.splitCredit(derived.creditPart, creditSettings.termDays)}</p> : null}
      <dl className={styles.received}>
        <div data-figure="total-received">
          <dt>{texts.totalReceivedLabel}</dt>
          <dd>{formatCop(derived.totalReceived)}</dd>
        </div>
        <div data-figure="change">
          <dt>{texts.changeLabel}</dt>
          <dd>{formatCop(derived.shownChange)}</dd>
        </div>
      </dl>
      <Field label={texts.observationsLabel}>
        {(control) => (
          <textarea {...control} rows={2} placeholder={texts.observationsPlaceholder} value={props.observations} onChange={(event) => props.onObservations(event.target.value)} />
        )}
      </Field>
      <Field label={texts.printFormatLabel}>
        {(control) => (
          <select {...control} value={props.printFormat} onChange={(event) => props.onPrintFormat(event.target.value as DocumentPrintFormat)}>
            <option value="ticket">{texts.ticketFormat}</option>
            <option value="letter">{texts.letterFormat}</option>
          </select>
        )}
      </Field>
    </section>
  );
}
