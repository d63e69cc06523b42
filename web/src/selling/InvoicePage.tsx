// The sale screen: the operator picks the document type, branch, bodega, customer and seller,
// builds the cart by scanning or searching, and reads the totals. The workspace loads this module
// on first use (and starts loading it at sign-in).
import { useReducer, useState } from 'react';
import { isLegacyDataTenant } from '../cash';
import type { InvoiceInputs } from '../core/workspace/pageInputs';
import { ModuleLoading } from '../core/workspace/ModuleLoading';
import { CustomerDialog } from './customerDialog/CustomerDialog';
import { cashGateKey, isCashGateShowing } from './logic/cashGate';
import { CartLines } from './page/CartLines';
import { CashGate } from './page/CashGate';
import { InvoiceActionBar } from './page/InvoiceActionBar';
import { InvoiceContextCard } from './page/InvoiceContextCard';
import { InvoiceHeader } from './page/InvoiceHeader';
import { ProductEntry } from './page/ProductEntry';
import { initialSaleState, saleReducer } from './page/saleState';
import { useBranchCashStatus } from './page/useBranchCashStatus';
import { useSaleReferenceData } from './page/useSaleReferenceData';
import styles from './page/InvoicePage.module.css';

export function InvoicePage({ isActive, tenantId, onOpenCash }: InvoiceInputs) {
  const [state, dispatch] = useReducer(saleReducer, initialSaleState);
  const [customerDialogOpen, setCustomerDialogOpen] = useState(false);
  const loaded = state.commercial !== null && state.inventory !== null;
  const loadError = useSaleReferenceData(tenantId, isActive, loaded, dispatch);
  const cashStatus = useBranchCashStatus(tenantId, state.branchId, dispatch);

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

  const gateKey = cashGateKey(state.branchId, cashStatus);
  if (isCashGateShowing({ gateKey, dismissedGateKey: state.dismissedCashGateKey, cartIsEmpty: state.lines.length === 0, invoicingOrder: false })) {
    return <CashGate onOpenCash={onOpenCash} onContinue={() => dispatch({ type: 'cashGateDismissed', gateKey })} />;
  }

  return (
    <div className={`invoice-page ${styles.page}`}>
      <InvoiceHeader full />
      <InvoiceContextCard state={state} dispatch={dispatch} onChooseCustomer={() => setCustomerDialogOpen(true)} />
      <ProductEntry state={state} dispatch={dispatch} />
      <CartLines state={state} dispatch={dispatch} />
      {state.message ? (
        <p className={`commercial-error ${styles.message}`} role="alert">
          {state.message}
        </p>
      ) : null}
      <InvoiceActionBar lines={state.lines} documentType={state.documentType} />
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
    </div>
  );
}
