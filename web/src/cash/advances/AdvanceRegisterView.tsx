import { useMemo, useRef, useState } from 'react';
import { bogotaDate } from '../../core/dates/bogotaDate';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { SearchIcon } from '../../core/theme/icons';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { useShortcut } from '../../core/ui/useShortcut';
import type { Customer } from '../customerRecord';
import { defaultOptionId } from '../customers/logic/paymentMethods';
import { displayDocumentNumber, isLegacyDataTenant } from '../legacyIdentity';
import { loadCustomerAdvanceBalance } from '../loadCustomerAdvanceBalance';
import type { AdvanceCustomerDialog } from './advanceCustomerDialog';
import type { AdvanceReceipt } from './advanceForm';
import { advancePageTexts as texts } from './advancePageTexts';
import { AdvanceBalanceBox } from './AdvanceBalanceBox';
import { AdvanceForm } from './AdvanceForm';
import { AdvanceHistory } from './AdvanceHistory';
import { AdvanceReceiptPreview } from './AdvanceReceiptPreview';
import { isIdentifiedCustomer } from './isIdentifiedCustomer';
import { offeredAdvanceMethods } from './offeredAdvanceOptions';
import { useAdvanceSubmission, type AdvanceFormValues } from './useAdvanceSubmission';
import styles from './AdvancesPage.module.css';

export interface AdvanceRegisterViewProps {
  bootstrap: CommercialBootstrap;
  branding: TenantBranding;
  tenantId: string;
  tenantName: string;
  isActive: boolean;
  isDirection: boolean;
  CustomerDialog: AdvanceCustomerDialog;
}

/** "Registrar anticipo": whose money it is, its balance and the form, beside its history or receipt. */
export function AdvanceRegisterView({ bootstrap, branding, tenantId, tenantName, isActive, isDirection, CustomerDialog }: AdvanceRegisterViewProps) {
  const today = bogotaDate();
  const methods = useMemo(() => offeredAdvanceMethods(bootstrap), [bootstrap]);
  const [created, setCreated] = useState<Customer[]>([]);
  // Only identified customers are offered; the dialog merges the legacy tenant's imported ones itself.
  const customers = useMemo(() => {
    const own = (bootstrap.customers as Customer[]).filter((customer) => !created.some((entry) => entry.id === customer.id));
    return [...own, ...created].filter(isIdentifiedCustomer);
  }, [bootstrap, created]);
  const [customer, setCustomer] = useState<Customer | null>(null);
  const [picking, setPicking] = useState(false);
  const [values, setValues] = useState<AdvanceFormValues>(() => ({
    amount: '',
    effectiveOn: today,
    branchId: defaultOptionId(bootstrap.branches),
    paymentMethodId: defaultOptionId(methods),
    reference: '',
  }));
  const [refundMode, setRefundMode] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const [receipt, setReceipt] = useState<AdvanceReceipt | null>(null);
  const submission = useAdvanceSubmission();
  const formRef = useRef<HTMLFormElement>(null);
  // Reloads on every announcement of "advances", the page's own recordings included.
  const balance = useRemoteData(() => loadCustomerAdvanceBalance(tenantId, customer?.id ?? ''), [customer?.id], {
    tenantId,
    topics: ['advances'],
    enabled: customer !== null,
  });
  const balanceShown = balance.loading || balance.error !== null ? null : (balance.data ?? null);
  const shownMessage = message ?? (balance.error !== null ? balance.error || texts.balanceFailed : null);

  useShortcut('F2', () => formRef.current?.requestSubmit(), { enabled: isActive && customer !== null && !picking });

  function choose(next: Customer) {
    if (!isIdentifiedCustomer(next)) {
      setMessage(texts.notIdentified);
      return;
    }
    setCustomer(next);
    setReceipt(null);
    setMessage(null);
  }

  function toggleRefund() {
    setRefundMode(!refundMode);
    setMessage(null);
    submission.renewRequestId();
  }

  // F2 submits too, so the same holds as for the button.
  const canSubmit = !submission.submitting && balanceShown !== null && !(refundMode && balanceShown.balanceCop === 0);

  async function submit() {
    if (!canSubmit) return;
    const paymentMethodName = methods.find((method) => method.id === values.paymentMethodId)?.name ?? '';
    const outcome = await submission.submit({ tenantId, customer, values, refundMode, paymentMethodName }, setMessage);
    if (outcome.status === 'failed') return;
    setValues((current) => ({ ...current, amount: '', reference: '' }));
    if (outcome.status === 'refunded') setRefundMode(false);
    else setReceipt(outcome.receipt);
  }

  return (
    <div className={styles.registerColumns}>
      <section className={styles.card}>
        <h2 className={styles.step}>
          <span className={styles.stepNumber}>1</span>
          {texts.customerStep}
        </h2>
        <p className={styles.muted}>{texts.customerHelp}</p>
        <button type="button" className={styles.picker} disabled={submission.submitting} onClick={() => setPicking(true)}>
          <SearchIcon aria-hidden="true" />
          {customer ? `${customer.name} · ${displayDocumentNumber(customer.documentNumber)}` : texts.pickCustomer}
        </button>
        {shownMessage ? (
          <p role="alert" className={styles.errorLine}>
            {shownMessage}
          </p>
        ) : null}
        {customer ? (
          <>
            <AdvanceBalanceBox balance={balanceShown} />
            <AdvanceForm
              formRef={formRef}
              values={values}
              onChange={setValues}
              today={today}
              branches={bootstrap.branches}
              methods={methods}
              refundMode={refundMode}
              balanceCop={balanceShown?.balanceCop ?? null}
              submitting={submission.submitting}
              canSubmit={canSubmit}
              message={shownMessage}
              isDirection={isDirection}
              onSubmit={() => void submit()}
              onToggleRefund={toggleRefund}
            />
          </>
        ) : (
          <p className={styles.empty}>{texts.noCustomer}</p>
        )}
      </section>
      <section className={styles.card}>
        {receipt ? <AdvanceReceiptPreview branding={branding} tenantName={tenantName} receipt={receipt} /> : null}
        {customer ? (
          <AdvanceHistory key={customer.id} tenantId={tenantId} customerId={customer.id} active={isActive} />
        ) : (
          <p className={styles.empty}>{texts.noMovements}</p>
        )}
      </section>
      {picking ? (
        <CustomerDialog
          customers={customers}
          tenantId={tenantId}
          legacyInvoicing={isLegacyDataTenant(tenantId)}
          onCreated={(fresh) => setCreated((list) => [...list.filter((entry) => entry.id !== fresh.id), fresh])}
          onSelect={choose}
          onClose={() => setPicking(false)}
        />
      ) : null}
    </div>
  );
}
