// "Gestionar facturas": find a sale, view and print it, and for a remittance correct it or void it
// internally. The workspace loads the page on first use.
import { withBillingProfileDefaults } from '../../../settings';
import { SavedSaleDocumentDialog } from '../../documents/SavedSaleDocumentDialog';
import type { Customer } from '../../records/customer';
import type { Sale } from '../../records/sale';
import { CorrectionEditor } from '../editor/CorrectionEditor';
import { InternalVoidPanel } from '../voidPanel/InternalVoidPanel';
import { ElectronicInvoicePanel, ProtectedCorrectionPanel, VoidedDocumentPanel } from './ClosedDocumentPanels';
import { correctionsPageTexts as texts } from './correctionsPageTexts';
import type { CorrectionsPageState } from './correctionsPageState';
import { DocumentBar } from './DocumentBar';
import { cancellationOf, documentPanelKind, voidStatusText } from './documentPanel';
import type { RemittanceCorrectionsInputs } from './remittanceCorrectionsInputs';
import { SaleSearchPanel } from './SaleSearchPanel';
import { useCorrectionsPage } from './useCorrectionsPage';
import styles from './RemittanceCorrectionsPage.module.css';

export function RemittanceCorrectionsPage({ isActive, tenantId, branding, onOpenReturns }: RemittanceCorrectionsInputs) {
  const { state, dispatch, openSale, search, correctionSaved } = useCorrectionsPage(tenantId, isActive);
  const onBusyChange = (busy: boolean) => dispatch({ type: 'busyChanged', busy });

  function documentPanel(sale: Sale) {
    const kind = documentPanelKind({
      sale,
      cancellations: state.cancellations,
      context: state.context,
      action: state.action,
      commercialLoaded: state.commercial !== null,
      inventoryLoaded: state.inventory !== null,
    });
    switch (kind) {
      case 'electronic':
        return <ElectronicInvoicePanel sale={sale} onOpenReturns={onOpenReturns} />;
      case 'voided':
        return <VoidedDocumentPanel sale={sale} entry={cancellationOf(sale, state.cancellations)} />;
      case 'void':
        return (
          <InternalVoidPanel
            sale={sale}
            tenantId={tenantId}
            paymentMethods={state.commercial?.paymentMethods ?? []}
            onSaved={(cancellation) => dispatch({ type: 'voided', cancellation })}
            onBusyChange={onBusyChange}
          />
        );
      case 'protected':
        return state.context ? <ProtectedCorrectionPanel context={state.context} onOpenReturns={onOpenReturns} /> : null;
      case 'editor':
        return state.commercial && state.inventory ? (
          <CorrectionEditor
            key={`${sale.id}:${state.corrections.length}`}
            sale={sale}
            corrections={state.corrections}
            context={state.context}
            commercial={state.commercial}
            inventory={state.inventory}
            tenantId={tenantId}
            onSaved={(saved) => void correctionSaved(saved)}
            onBusyChange={onBusyChange}
          />
        ) : null;
      case 'none':
        return null;
    }
  }

  const sale = state.openSale;
  return (
    <div className={styles.page}>
      <header className={`page-header ${styles.header}`}>
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.title}</h1>
        <p>{texts.intro}</p>
      </header>
      {state.error ? (
        <p className={styles.error} role="alert">
          {state.error}
        </p>
      ) : null}
      {state.success ? (
        <p className={styles.success} role="status">
          {state.success}
        </p>
      ) : null}
      {sale ? (
        <>
          <DocumentBar
            sale={sale}
            voidStatus={voidStatusText(sale, state.cancellations)}
            action={state.action}
            opening={state.opening}
            busy={state.busy}
            onLeave={() => dispatch({ type: 'left' })}
            onView={() => dispatch({ type: 'documentShown', sale })}
            onAction={(action) => dispatch({ type: 'actionChosen', action })}
          />
          {documentPanel(sale)}
        </>
      ) : (
        <SaleSearchPanel
          sales={state.sales}
          searchText={state.searchText}
          loading={state.loading}
          opening={state.opening}
          onSearchTextChange={(text) => dispatch({ type: 'searchTyped', text })}
          onSearch={() => void search()}
          onOpen={(saleId) => void openSale(saleId)}
        />
      )}
      <DocumentDialog state={state} branding={branding} onClose={() => dispatch({ type: 'documentShown', sale: null })} />
    </div>
  );
}

function DocumentDialog({ state, branding, onClose }: { state: CorrectionsPageState; branding: RemittanceCorrectionsInputs['branding']; onClose(): void }) {
  const { documentToShow: sale, commercial } = state;
  if (!sale || !commercial) return null;
  const customer = (commercial.customers as Customer[]).find((candidate) => candidate.id === sale.customerId);
  return (
    <SavedSaleDocumentDialog
      billingProfile={withBillingProfileDefaults(commercial.billingProfile)}
      branding={branding}
      customer={customer}
      sale={sale}
      onClose={onClose}
    />
  );
}
