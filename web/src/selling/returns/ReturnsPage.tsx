// The returns page: goods come back from an invoice or product by product, go into a bodega, and
// the customer leaves with a credit note printed on the roll. The workspace loads it on first use.
import { useReducer, useState } from 'react';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import { useShortcut } from '../../core/ui';
import { CustomerDialog } from '../customerDialog/CustomerDialog';
import { ReturnDocumentDialog } from './document/ReturnDocumentDialog';
import { isReturned } from './logic/returnLineTotal';
import { requestDraftFor, returnContentOf, type ReturnRequestDraft } from './logic/returnRequest';
import { canValidateReturn, initialReturnsState, returnsReducer } from './logic/returnsState';
import { InvoiceLookup } from './page/InvoiceLookup';
import { ManualReturnEntry } from './page/ManualReturnEntry';
import { ReturnLinesCard } from './page/ReturnLinesCard';
import { ReturnPathQuestion } from './page/ReturnPathQuestion';
import { ReturnsHeader } from './page/ReturnsHeader';
import { ReturnSummaryBar } from './page/ReturnSummaryBar';
import { ReturnsToolbar } from './page/ReturnsToolbar';
import type { ReturnsInputs } from './returnsInputs';
import { useReturnsReferenceData } from './useReturnsReferenceData';
import type { SalesReturn } from './salesReturnRecords';
import { ReturnValidationDialog } from './validation/ReturnValidationDialog';
import styles from './ReturnsPage.module.css';

export function ReturnsPage({ branding, isActive, tenantId }: ReturnsInputs) {
  const [state, dispatch] = useReducer(returnsReducer, initialReturnsState);
  const [customerDialogOpen, setCustomerDialogOpen] = useState(false);
  const [validationOpen, setValidationOpen] = useState(false);
  // The confirmation's request id, reason and notes outlive the dialog: closing it during a lost
  // answer and confirming again must send the same return, which the server then records once.
  const [requestDraft, setRequestDraft] = useState<ReturnRequestDraft | null>(null);
  const loadError = useReturnsReferenceData(tenantId, isActive, dispatch);

  const canValidate = canValidateReturn(state) && !validationOpen && !customerDialogOpen;

  function openValidation() {
    if (!canValidate || !state.customer) return;
    const content = returnContentOf({
      branchId: state.branchId,
      locationId: state.locationId,
      customerId: state.customer.id,
      saleId: state.sourceSale?.id,
      lines: state.lines,
    });
    setRequestDraft((kept) => requestDraftFor(content, kept, () => crypto.randomUUID()));
    setValidationOpen(true);
  }

  useShortcut('F2', openValidation, { enabled: canValidate });

  function onSaved(salesReturn: SalesReturn) {
    setRequestDraft(null);
    setValidationOpen(false);
    dispatch({ type: 'returnSaved', salesReturn });
  }

  if (!state.commercial || !state.inventory) {
    return (
      <div className={styles.page}>
        <ReturnsHeader />
        {loadError ? (
          <p className="commercial-error" role="alert">
            {loadError}
          </p>
        ) : (
          <ModuleLoading taskId="devoluciones-venta" />
        )}
      </div>
    );
  }

  const showsLines = state.path === 'manual' || state.sourceSale !== null;
  return (
    <div className={styles.page}>
      <ReturnsHeader />
      {state.path === 'none' ? (
        <ReturnPathQuestion onChoose={(path) => dispatch({ type: 'pathChosen', path })} />
      ) : (
        <ReturnsToolbar state={state} dispatch={dispatch} onChooseCustomer={() => setCustomerDialogOpen(true)} />
      )}
      {state.path === 'known' ? <InvoiceLookup state={state} dispatch={dispatch} tenantId={tenantId} /> : null}
      {state.path === 'manual' ? <ManualReturnEntry state={state} dispatch={dispatch} /> : null}
      {showsLines ? <ReturnLinesCard state={state} dispatch={dispatch} /> : null}
      {state.message ? (
        <p className="commercial-error" role="alert">
          {state.message}
        </p>
      ) : null}
      {showsLines ? <ReturnSummaryBar lines={state.lines} canValidate={canValidate} onValidate={openValidation} /> : null}
      {customerDialogOpen ? (
        <CustomerDialog
          customers={state.customers}
          tenantId={tenantId}
          onCreated={(customer) => dispatch({ type: 'customerCreated', customer })}
          onSelect={(customer) => dispatch({ type: 'customerChosen', customer })}
          onClose={() => setCustomerDialogOpen(false)}
        />
      ) : null}
      {validationOpen && requestDraft && state.customer ? (
        <ReturnValidationDialog
          customerName={state.customer.name}
          lines={state.lines.filter(isReturned)}
          fromSale={state.sourceSale !== null}
          draft={requestDraft}
          onDraftChange={setRequestDraft}
          tenantId={tenantId}
          onSaved={onSaved}
          onClose={() => setValidationOpen(false)}
        />
      ) : null}
      {state.savedReturn ? (
        <ReturnDocumentDialog
          billingProfile={state.commercial.billingProfile}
          branding={branding}
          salesReturn={state.savedReturn}
          onClose={() => dispatch({ type: 'startedOver' })}
        />
      ) : null}
    </div>
  );
}
