// The last step of a sale: review it, set a discount on the whole invoice, choose how it is paid,
// and save it; an online save turns the dialog into the sale's document preview.
import { useMemo, useState } from 'react';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { Dialog } from '../../core/ui/Dialog';
import { useShortcut } from '../../core/ui/useShortcut';
import type { BillingProfile, CreditSettings, DocumentPrintFormat } from '../../settings';
import { SaleDocumentPreview } from '../documents/SaleDocumentPreview';
import { isFinalConsumer } from '../logic/finalConsumer';
import {
  derivePaymentValues,
  initialPaymentState,
  withInvoiceDiscount,
  withPaymentMode,
  type PaymentContext,
  type PaymentDialogState,
} from '../payments/paymentDialogState';
import { findPaymentRoles, isCreditBlocked, splitEditorAdvanceMethodId, splitEditorMethods } from '../payments/paymentRoles';
import { canSaveSale, splitPaymentsValid } from '../payments/paymentValidity';
import { buildCreateSaleRequest } from '../payments/saleRequest';
import type { Customer } from '../records/customer';
import type { InvoiceCartLine, SaleDocumentType } from '../records/invoiceCartLine';
import { PaymentColumn } from './PaymentColumn';
import { ReviewColumn } from './ReviewColumn';
import { SplitPaymentsEditor } from './SplitPaymentsEditor';
import { useCustomerPaymentSources } from './useCustomerPaymentSources';
import { useSaleSave, type SaleSaveCallbacks } from './useSaleSave';
import { validationTexts as texts } from './validationTexts';
import styles from './InvoiceValidationDialog.module.css';

export interface InvoiceValidationDialogProps extends SaleSaveCallbacks {
  billingProfile: BillingProfile;
  orderId?: string;
  initialObservations?: string;
  branchId: string;
  branchName: string;
  branding: TenantBranding;
  creditSettings: CreditSettings;
  customer: Customer;
  invoiceType: SaleDocumentType;
  lines: readonly InvoiceCartLine[];
  locationId: string;
  locationName: string;
  paymentMethods: readonly CatalogOption[];
  priceListId: string;
  priceListName: string;
  sellerId: string;
  sellerName: string;
  tenantId: string;
  onClose(): void;
}

/** F2 inside the dialog: a held key repeats, and a repeat must not save a second time. */
function SaveKey({ enabled, onSave }: { enabled: boolean; onSave(): void }) {
  useShortcut(
    'F2',
    (event) => {
      if (!event.repeat) onSave();
    },
    { enabled },
  );
  return null;
}

export function InvoiceValidationDialog(props: InvoiceValidationDialogProps) {
  const { creditSettings, customer, invoiceType, tenantId } = props;
  // Frozen on opening: later cart changes do not reach the dialog.
  const [lines] = useState(() => [...props.lines]);
  const [requestId] = useState(() => crypto.randomUUID());
  const roles = useMemo(() => findPaymentRoles(props.paymentMethods, creditSettings), [props.paymentMethods, creditSettings]);
  const creditBlocked = isCreditBlocked(creditSettings, roles, customer);
  const context: PaymentContext = { lines, invoiceType, roles, creditSettings, creditBlocked };
  const [payment, setPayment] = useState<PaymentDialogState>(() => initialPaymentState(context));
  const [receivedText, setReceivedText] = useState<string | null>(null);
  const [observations, setObservations] = useState(props.initialObservations ?? '');
  const [printFormat, setPrintFormat] = useState<DocumentPrintFormat>(props.billingProfile.defaultPrintFormat ?? 'ticket');
  const sources = useCustomerPaymentSources(tenantId, customer.id);
  const saving = useSaleSave(tenantId, props);

  const derived = derivePaymentValues(payment, context);
  const totalCop = derived.totals.totalCop;
  const finalConsumer = isFinalConsumer(customer);
  const splitValid = splitPaymentsValid(payment.payments, {
    totalCop,
    roles,
    creditNotes: sources.creditNotes,
    advanceBalanceCop: sources.advanceBalanceCop,
    advanceLoading: sources.advanceLoading,
    invoiceType,
    finalConsumer,
    creditBlocked,
    splitCashReceived: payment.splitCashReceived,
  });
  const canSave = canSaveSale(payment, derived, { saving: saving.saving, creditBlocked, roles, splitValid });

  function save() {
    if (!canSave && !saving.sale) return;
    void saving.save(() =>
      buildCreateSaleRequest({
        orderId: props.orderId,
        requestId,
        branchId: props.branchId,
        customerId: customer.id,
        invoiceType,
        lines,
        locationId: props.locationId,
        observations,
        priceListId: props.priceListId,
        sellerId: props.sellerId,
        state: payment,
        derived,
      }),
    );
  }

  if (saving.sale && saving.showDocument) {
    return (
      <SaleDocumentPreview
        billingProfile={props.billingProfile}
        branding={props.branding}
        branchName={props.branchName}
        locationName={props.locationName}
        sellerName={props.sellerName}
        observations={observations}
        paymentMethod={derived.paymentMethodName}
        customer={customer}
        invoiceType={invoiceType}
        lines={lines}
        printFormat={printFormat}
        sale={saving.sale}
        orderInvoice={Boolean(props.orderId)}
        onPrintFormatChange={setPrintFormat}
        onBack={() => saving.setShowDocument(false)}
        onClose={props.onClose}
      />
    );
  }

  const buttonText = saving.saving ? texts.saving : saving.sale ? texts.showDocument : `${texts.save}${texts.saveKey}`;
  const advanceMethodId = splitEditorAdvanceMethodId(roles, invoiceType, customer);

  return (
    <Dialog
      kicker={texts.kicker}
      title={texts.title}
      closeLabel={texts.closeLabel}
      busy={saving.saving}
      onClose={props.onClose}
      className={`invoice-validation-dialog ${styles.dialog}`}
      footer={
        <>
          {saving.error ? (
            <p className={`commercial-error ${styles.footerMessage}`} role="alert">
              {saving.error}
            </p>
          ) : null}
          {saving.queuedNotice ? (
            <p className={`invoice-queued-notice ${styles.footerMessage}`} role="status">
              {saving.queuedNotice}
            </p>
          ) : null}
          <button type="button" className="secondary-button" disabled={saving.saving} onClick={props.onClose}>
            {texts.back}
          </button>
          <button type="button" className="primary-button" disabled={!canSave && !saving.sale} onClick={save}>
            {buttonText}
          </button>
        </>
      }
    >
      <SaveKey enabled={canSave || Boolean(saving.sale)} onSave={save} />
      <div className={styles.columns} data-order-invoice={props.orderId ? 'true' : undefined}>
        <div className={styles.reviewColumn}>
          <ReviewColumn
            billingProfile={props.billingProfile}
            invoiceType={invoiceType}
            branchName={props.branchName}
            locationName={props.locationName}
            sellerName={props.sellerName}
            priceListName={props.priceListName}
            customer={customer}
            lineCount={lines.length}
            totals={derived.totals}
            invoiceDiscountPercent={payment.invoiceDiscountPercent}
            onInvoiceDiscount={(value) => {
              setReceivedText(null);
              setPayment((current) => withInvoiceDiscount(current, value, context));
            }}
          />
          {payment.paymentMode === 'split' ? (
            <SplitPaymentsEditor
              payments={payment.payments}
              methods={splitEditorMethods(props.paymentMethods, roles, invoiceType, customer)}
              creditMethodId={roles.creditMethodId}
              creditBlocked={creditBlocked}
              creditNotes={sources.creditNotes}
              advanceMethodId={advanceMethodId}
              advanceBalanceCop={sources.advanceBalanceCop}
              totalCop={totalCop}
              onChange={(payments) => setPayment((current) => ({ ...current, payments }))}
            />
          ) : null}
        </div>
        <PaymentColumn
          state={payment}
          derived={derived}
          roles={roles}
          creditSettings={creditSettings}
          creditBlocked={creditBlocked}
          receivedText={receivedText}
          observations={observations}
          printFormat={printFormat}
          onMode={(mode) => {
            setReceivedText(null);
            setPayment((current) => withPaymentMode(current, mode, context));
          }}
          onReceived={(text, amount) => {
            setReceivedText(text);
            setPayment((current) => ({ ...current, receivedCop: amount ?? Number.NaN }));
          }}
          onOtherMethod={(otherMethodId) => setPayment((current) => ({ ...current, otherMethodId }))}
          onSplitCashReceived={(splitCashReceived) => setPayment((current) => ({ ...current, splitCashReceived }))}
          onObservations={setObservations}
          onPrintFormat={setPrintFormat}
        />
      </div>
    </Dialog>
  );
}
