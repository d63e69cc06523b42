import { useRef, useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import { isOfflineQueued } from '../../../core/sync/syncRecords';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog, DialogSaveShortcut, Field, FormMessage, TextField } from '../../../core/ui';
import type { BillingProfile } from '../../../core/records/billingProfile';
import { displayDocumentNumber } from '../../legacyIdentity';
import type { Receivable } from '../../receivableRecord';
import { isValidPaymentAmount, readTypedAmount } from '../logic/paymentAmount';
import { defaultOptionId, offeredPaymentMethods } from '../logic/paymentMethods';
import { allocationPreview, isLegacyReceivable, orderOldestFirst, paymentTargets, totalBalance } from '../logic/paymentTargets';
import { openReceivablesOf } from '../logic/portfolioSummary';
import type { PaymentCollectTarget, RecordedPayment } from '../portfolioRecords';
import { PaymentReceiptDialog } from '../receipt/PaymentReceiptDialog';
import { paymentDialogTexts as texts, paymentNoteMaxLength } from './paymentDialogTexts';
import { paymentRequestOf, submitPortfolioPayment } from './submitPortfolioPayment';
import styles from './PortfolioPaymentDialog.module.css';

export interface PortfolioPaymentDialogProps {
  tenantId: string;
  branding: TenantBranding;
  billingProfile?: BillingProfile | null;
  target: PaymentCollectTarget;
  /** Receivables of the portfolio; the customer's open ones are taken from them. */
  receivables: readonly Receivable[];
  branches: readonly CatalogOption[];
  paymentMethods: readonly CatalogOption[];
  creditPaymentMethodId: string;
  onClose(): void;
  /** A payment the server recorded (not one queued on this device). */
  onRecorded(result: RecordedPayment): void;
}

/** Records a customer's payment; once recorded, the dialog shows its receipt. */
export function PortfolioPaymentDialog(props: PortfolioPaymentDialogProps) {
  const [recorded, setRecorded] = useState<RecordedPayment | null>(null);
  if (recorded) {
    return (
      <PaymentReceiptDialog
        billingProfile={props.billingProfile}
        branding={props.branding}
        payment={recorded.payment}
        refreshWarning={recorded.refreshWarning}
        tenantId={props.tenantId}
        onClose={props.onClose}
      />
    );
  }
  return (
    <PaymentForm
      {...props}
      onRecorded={(result) => {
        setRecorded(result);
        props.onRecorded(result);
      }}
    />
  );
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : texts.failed;
}

function PaymentForm({ tenantId, target, receivables, branches, paymentMethods, creditPaymentMethodId, onClose, onRecorded }: PortfolioPaymentDialogProps) {
  const [ordered] = useState(() => orderOldestFirst(openReceivablesOf(receivables, target.customerId)));
  const [methods] = useState(() => offeredPaymentMethods(paymentMethods, creditPaymentMethodId));
  const clicked = ordered.find((receivable) => receivable.id === target.receivableId);
  const kindTotal = totalBalance(paymentTargets(ordered, null, target.historical));
  // One id for the dialog's life: pressing again after a failure is the same payment.
  const [requestId] = useState(() => crypto.randomUUID());
  const [selectedId, setSelectedId] = useState<string | null>(clicked?.id ?? null);
  const [amountText, setAmountText] = useState(() => String(clicked ? clicked.balanceCop : kindTotal));
  const [branchId, setBranchId] = useState(() => defaultOptionId(branches));
  const [methodId, setMethodId] = useState(() => defaultOptionId(methods));
  const [note, setNote] = useState('');
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState('');
  // Queued on this device: pressing again would queue the same payment a second time.
  const [queued, setQueued] = useState(false);
  // Two presses land before React draws "Registrando…": the lock is read and set synchronously.
  const saveRunning = useRef(false);

  const selected = ordered.find((receivable) => receivable.id === selectedId) ?? null;
  const targets = paymentTargets(ordered, selected?.id ?? null, target.historical);
  const maximumCop = totalBalance(targets);
  const amountCop = readTypedAmount(amountText);
  const amountValid = isValidPaymentAmount(amountCop, maximumCop);
  const canSubmit = amountValid && !saving && !queued && Boolean(branchId) && Boolean(methodId);
  const customer = clicked ?? ordered[0];

  function chooseTarget(id: string) {
    const receivable = ordered.find((candidate) => candidate.id === id);
    setSelectedId(receivable?.id ?? null);
    setAmountText(String(receivable ? receivable.balanceCop : kindTotal));
    setError('');
  }

  function payAll() {
    setSelectedId(null);
    setAmountText(String(kindTotal));
    setError('');
  }

  async function submit() {
    if (saveRunning.current || !canSubmit) return;
    saveRunning.current = true;
    setSaving(true);
    setError('');
    try {
      const request = paymentRequestOf({ requestId, amountCop, branchId, customerId: target.customerId, note, paymentMethodId: methodId });
      const result = await submitPortfolioPayment(request, tenantId, selected, target.historical);
      if (isOfflineQueued(result)) setQueued(true);
      else onRecorded(result);
    } catch (failure) {
      setError(messageOf(failure));
    } finally {
      saveRunning.current = false;
      setSaving(false);
    }
  }

  const preview = allocationPreview(targets, amountCop);
  return (
    <Dialog
      kicker={texts.kicker}
      title={customer?.customerName ?? ''}
      closeLabel={texts.close}
      busy={saving}
      onClose={onClose}
      className={styles.dialog}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={saving} onClick={onClose}>
            {texts.cancel}
          </button>
          <button type="button" className="primary-button" disabled={!canSubmit} onClick={() => void submit()}>
            {saving ? texts.saving : texts.save(Number.isFinite(amountCop) ? amountCop : 0)}
          </button>
        </>
      }
    >
      <DialogSaveShortcut onSave={() => void submit()} />
      <p className={styles.documentLine}>
        {displayDocumentNumber(customer?.customerDocumentNumber)} · {texts.pending(ordered.length)}
      </p>
      <Field label={texts.target}>
        {(control) => (
          <select {...control} value={selected?.id ?? ''} disabled={saving} onChange={(event) => chooseTarget(event.target.value)}>
            {ordered.map((receivable) => (
              <option key={receivable.id} value={receivable.id}>
                {texts.option(receivable.saleNumber, receivable.balanceCop, isLegacyReceivable(receivable))}
              </option>
            ))}
            <option value="">{texts.allOption(target.historical)}</option>
          </select>
        )}
      </Field>
      <p className={styles.hint}>{selected ? `${texts.selectedBalance} ${formatCop(selected.balanceCop)}` : texts.spreadExplained}</p>
      <div className={styles.shortcuts}>
        <button type="button" className="secondary-button" disabled={saving || !targets[0]} onClick={() => targets[0] && setAmountText(String(targets[0].balanceCop))}>
          <span>{texts.payFirst(Boolean(selected))}</span>
          <strong>{formatCop(targets[0]?.balanceCop ?? 0)}</strong>
        </button>
        <button type="button" className="secondary-button" disabled={saving} onClick={payAll}>
          <span>{texts.payAll(target.historical)}</span>
          <strong>{formatCop(kindTotal)}</strong>
        </button>
      </div>
      <TextField
        label={texts.amount}
        type="number"
        inputMode="numeric"
        min={1}
        max={maximumCop}
        step={1}
        value={amountText}
        disabled={saving}
        error={amountCop > maximumCop ? texts.exceeds(Boolean(selected)) : null}
        onChange={(event) => setAmountText(event.target.value)}
      />
      <div className={styles.twoColumns}>
        <Field label={texts.branch}>
          {(control) => (
            <select {...control} value={branchId} disabled={saving} onChange={(event) => setBranchId(event.target.value)}>
              {branches.map((branch) => (
                <option key={branch.id} value={branch.id}>
                  {branch.name}
                </option>
              ))}
            </select>
          )}
        </Field>
        <Field label={texts.method} error={methods.length === 0 ? texts.noMethod : null}>
          {(control) => (
            <select {...control} value={methodId} disabled={saving} onChange={(event) => setMethodId(event.target.value)}>
              {methods.map((method) => (
                <option key={method.id} value={method.id}>
                  {method.name}
                </option>
              ))}
            </select>
          )}
        </Field>
      </div>
      <section className={styles.preview} aria-label={texts.preview}>
        <h3>{texts.preview}</h3>
        <p className={styles.hint}>{selected ? texts.previewSelected : texts.previewSpread}</p>
        <ul>
          {preview.map(({ receivable, appliedCop }) => (
            <li key={receivable.id}>
              <span>
                {receivable.saleNumber} <span className={styles.previewBalance}>{texts.balance} {formatCop(receivable.balanceCop)}</span>
              </span>
              <strong>{formatCop(appliedCop)}</strong>
            </li>
          ))}
        </ul>
      </section>
      <Field label={texts.note}>
        {(control) => (
          <textarea
            {...control}
            rows={2}
            maxLength={paymentNoteMaxLength}
            placeholder={texts.notePlaceholder}
            value={note}
            disabled={saving}
            onChange={(event) => setNote(event.target.value)}
          />
        )}
      </Field>
      {queued ? <FormMessage message={{ text: texts.queued, tone: 'success' }} /> : null}
      {error ? (
        <p className="commercial-error" role="alert">
          {error}
        </p>
      ) : null}
    </Dialog>
  );
}
