// The sale screen: the operator picks the document type, branch, bodega, customer and seller,
// builds the cart by scanning or searching, and validates the sale with F2. The workspace loads
// this module on first use (and starts loading it at sign-in); the deliveries page embeds it to
// invoice a prepared order.
import { useReducer, useRef, useState } from 'react';
import { isLegacyDataTenant } from '../cash';
import { ModuleLoading } from '../core/workspace/ModuleLoading';
import { FormMessage } from '../core/ui/FormMessage';
import { useShortcut } from '../core/ui/useShortcut';
import { CustomerDialog } from './customerDialog/CustomerDialog';
import type { InvoiceInputs } from './invoiceInputs';
import { cashGateKey, isCashGateShowing } from './logic/cashGate';
import { CartLines } from './page/CartLines';
import { CashGate } from './page/CashGate';
import { InvoiceActionBar } from './page/InvoiceActionBar';
import { InvoiceContextCard } from './page/InvoiceContextCard';
import { InvoiceHeader } from './page/InvoiceHeader';
import { ProductEntry } from './page/ProductEntry';
import { canValidateSale } from './page/saleValidation';
import { initialSaleState, saleReducer } from './page/saleState';
import { useBranchCashStatus } from './page/useBranchCashStatus';
import { useOrderToInvoice } from './page/useOrderToInvoice';
import { useSaleReferenceData } from './page/useSaleReferenceData';
import { validationInputsOf, type ValidationInputs } from './page/validationInputs';
import type { Sale } from './records/sale';
import { InvoiceValidationDialog } from './validation/InvoiceValidationDialog';
import { invoiceTexts } from './invoiceTexts';
import styles from './page/InvoicePage.module.css';

// The page module also lends its sale pieces to the pages that correct or invoice sales.
export { SavedSaleDocumentDialog } from './documents/SavedSaleDocumentDialog';
export { applicablePriceRules, pickVolumeRulePrice } from './logic/priceChoice';
export { InvoiceValidationDialog } from './validation/InvoiceValidationDialog';
export { PaymentModeSelector } from './validation/PaymentModeSelector';
export { SplitPaymentsEditor } from './validation/SplitPaymentsEditor';

export interface InvoicePageProps extends InvoiceInputs {
  /** The deliveries page lets the operator invoice an order to another customer. */
  allowOrderCustomerChange?: boolean;
  onOrderInvoiced?: (sale: Sale) => void;
  onOrderInvoiceBusy?: (busy: boolean) => void;
  onOrderInvoiceError?: (message: string) => void;
}

export function InvoicePage({
  branding,
  isActive,
  tenantId,
  onOpenCash,
  orderToInvoice,
  allowOrderCustomerChange = false,
  onOrderInvoiced,
  onOrderInvoiceBusy,
  onOrderInvoiceError,
}: InvoicePageProps) {
  const [state, dispatch] = useReducer(saleReducer, initialSaleState);
  const [customerDialogOpen, setCustomerDialogOpen] = useState(false);
  const [validation, setValidation] = useState<ValidationInputs | null>(null);
  // Set when the open dialog's sale was queued offline: its closing starts the next sale.
  const queuedInDialog = useRef(false);
  const order = orderToInvoice ?? null;
  const loaded = state.commercial !== null && state.inventory !== null;
  const { loadError, reloadInventory } = useSaleReferenceData(tenantId, isActive, loaded, dispatch);
  const cashStatus = useBranchCashStatus(tenantId, state.branchId, dispatch);
  useOrderToInvoice(order, state, dispatch);

  const gateKey = cashGateKey(state.branchId, cashStatus);
  // An open validation dialog is a sale in progress even once the cart behind it is empty.
  const gateShowing =
    loaded &&
    validation === null &&
    isCashGateShowing({ gateKey, dismissedGateKey: state.dismissedCashGateKey, cartIsEmpty: state.lines.length === 0, invoicingOrder: order !== null });
  const canValidate = loaded && !gateShowing && validation === null && canValidateSale(state);

  function openValidation() {
    if (!canValidate) return;
    queuedInDialog.current = false;
    setValidation(validationInputsOf(state, order));
  }

  useShortcut('F2', openValidation, { enabled: canValidate });

  function onSaved(sale: Sale) {
    onOrderInvoiced?.(sale);
    dispatch({ type: 'saleCompleted', message: invoiceTexts.saleSaved(sale.number) });
    reloadInventory();
  }

  function closeValidation() {
    setValidation(null);
    if (!queuedInDialog.current) return;
    queuedInDialog.current = false;
    // The queued sale is done on this device: the next customer starts on an empty cart.
    dispatch({ type: 'saleCompleted', message: '' });
  }

  if (!loaded) {
    return (
      <div className={`invoice-page ${styles.page}`}>
        <InvoiceHeader full={false} />
        {loadError ? (
          <p className="commercial-error" role="alert">
            {loadError}
          </p>
        ) : (
          <ModuleLoading taskId="facturacion" />
        )}
      </div>
    );
  }

  if (gateShowing) {
    return <CashGate onOpenCash={onOpenCash} onContinue={() => dispatch({ type: 'cashGateDismissed', gateKey })} />;
  }

  const locked = order !== null;
  return (
    <div className={`invoice-page ${styles.page}`}>
      <div className={styles.sheet}>
        <InvoiceHeader full orderNumber={order?.number} />
        <InvoiceContextCard
          state={state}
          dispatch={dispatch}
          onChooseCustomer={() => setCustomerDialogOpen(true)}
          placeLocked={locked}
          customerLocked={locked && !allowOrderCustomerChange}
        />
        {locked ? null : <ProductEntry key={state.completedSales} state={state} dispatch={dispatch} />}
        <CartLines state={state} dispatch={dispatch} locked={locked} />
        {state.messageIsNotice ? (
          <FormMessage message={state.message ? { text: state.message, tone: 'success' } : null} className={styles.message} />
        ) : state.message ? (
          <p className={`commercial-error ${styles.message}`} role="alert">
            {state.message}
          </p>
        ) : null}
      </div>
      <InvoiceActionBar lines={state.lines} documentType={state.documentType} canValidate={canValidate} onValidate={openValidation} />
      {customerDialogOpen ? (
        <CustomerDialog
          customers={state.commercial!.customers}
          tenantId={tenantId}
          legacyInvoicing={isLegacyDataTenant(tenantId)}
          onCreated={(customer) => dispatch({ type: 'customerCreated', customer })}
          onSelect={(customer) => dispatch({ type: 'customerChosen', customer })}
          onClose={() => setCustomerDialogOpen(false)}
        />
      ) : null}
      {validation ? (
        <InvoiceValidationDialog
          {...validation}
          branding={branding}
          tenantId={tenantId}
          onClose={closeValidation}
          onSaved={onSaved}
          onQueued={() => {
            queuedInDialog.current = true;
          }}
          onBusy={onOrderInvoiceBusy}
          onError={onOrderInvoiceError}
        />
      ) : null}
    </div>
  );
}
