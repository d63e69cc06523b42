// The orders and routes page: a customer's order is taken, split into packages, labelled and
// invoiced in the orders view, then taken out on a delivery route in the routes view.
import { useRef, useState } from 'react';
import { isLegacyDataTenant } from '../../../cash';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import { BoxIcon, TruckIcon } from '../../../core/theme/icons';
import { LocalViewSelector, type LocalViewOption } from '../../../core/views/LocalViewSelector';
import { ModuleLoading } from '../../../core/workspace/ModuleLoading';
import { withBillingProfileDefaults } from '../../../settings';
import { getSale } from '../../api/getSale';
import { CustomerDialog } from '../../customerDialog/CustomerDialog';
import { SavedSaleDocumentDialog } from '../../documents/SavedSaleDocumentDialog';
import type { Customer } from '../../records/customer';
import type { Sale } from '../../records/sale';
import { cancelDeliveryOrder, loadDeliveries, reopenDeliveryOrder } from '../api/deliveriesApi';
import { BatchInvoicingView } from '../batch/BatchInvoicingView';
import { operationFailureText } from '../form/operationFailureText';
import { OrderForm } from '../form/OrderForm';
import { useOrderForm } from '../form/useOrderForm';
import { CancelOrderDialog } from '../list/CancelOrderDialog';
import type { OrderCardActions } from '../list/orderCardActions';
import { OrdersList } from '../list/OrdersList';
import { deliveryBrandName } from '../logic/deliveryBrandName';
import type { OrderFilters } from '../logic/orderFilter';
import { PreparationDialog } from '../preparation/PreparationDialog';
import { DeliveryPrintDialog } from '../print/DeliveryPrintDialog';
import type { DeliveryPrintTarget } from '../print/deliveryPrintTarget';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { RoutesView } from '../routes/RoutesView';
import { useRouteSheetCheck } from '../routes/useRouteSheetCheck';
import { useRoutesViewState } from '../routes/useRoutesViewState';
import type { DeliveriesInputs } from './deliveriesInputs';
import { deliveriesPageTexts as texts } from './deliveriesPageTexts';
import { useDeliveriesData } from './useDeliveriesData';
import { useDeliveryActionRunner } from './useDeliveryActionRunner';
import styles from './DeliveriesPage.module.css';

type DeliveriesView = 'orders' | 'routes';

const viewOptions: ReadonlyArray<LocalViewOption<DeliveriesView>> = [
  { value: 'orders', label: texts.ordersView, icon: <BoxIcon aria-hidden="true" /> },
  { value: 'routes', label: texts.routesView, icon: <TruckIcon aria-hidden="true" /> },
];

export function DeliveriesPage({ branding, isActive, onInvoiceOrder, onOpenCash, tenantId }: DeliveriesInputs) {
  const [view, setView] = useState<DeliveriesView>('orders');
  const [message, setMessage] = useState('');
  const [customerDialogOpen, setCustomerDialogOpen] = useState(false);
  const [orderToPrepare, setOrderToPrepare] = useState<DeliveryOrder | null>(null);
  const [orderToCancel, setOrderToCancel] = useState<DeliveryOrder | null>(null);
  const [printTarget, setPrintTarget] = useState<DeliveryPrintTarget | null>(null);
  const [saleToShow, setSaleToShow] = useState<Sale | null>(null);
  const [selection, setSelection] = useState<string[]>([]);
  const [batch, setBatch] = useState<DeliveryOrder[] | null>(null);
  const [filters, setFilters] = useState<OrderFilters>(() => ({ status: '', from: bogotaDate(), to: bogotaDate() }));

  const routesViewState = useRoutesViewState();
  const data = useDeliveriesData(tenantId, isActive, setMessage);
  const runner = useDeliveryActionRunner(data.reloadSnapshot, setMessage);
  const { runDeliveryAction } = runner;
  const routeSheet = useRouteSheetCheck({
    tenantId,
    setSnapshot: data.setSnapshot,
    setMessage,
    onVerified: (route, ordersById) => setPrintTarget({ kind: 'routeSheet', route, ordersById }),
  });
  // The route sheet's check counts as busy too, so no write starts while it reads.
  const busy = runner.busy || routeSheet.checking;
  const reference = data.reference;
  const orderForm = useOrderForm(reference && { ...reference, tenantId, busy, setMessage, reloadSnapshot: data.reloadSnapshot });
  const writesLocked = busy || orderForm.saving;
  const formHeading = useRef<HTMLHeadingElement>(null);

  if (!reference) {
    return (
      <div className={styles.page}>
        <h1>{texts.heading}</h1>
        {message ? (
          <p className="commercial-error" role="alert">
            {message}
          </p>
        ) : (
          <ModuleLoading taskId="pedidos-y-rutas" />
        )}
      </div>
    );
  }
  const { commercial, inventory } = reference;

  function closeBatch() {
    setBatch(null);
    setSelection([]);
    data.reloadSnapshot().catch((failure: unknown) => setMessage(operationFailureText(failure)));
  }

  if (batch) {
    return <BatchInvoicingView orders={batch} branding={branding} tenantId={tenantId} isActive={isActive} onOpenCash={onOpenCash} onClose={closeBatch} />;
  }

  function editOrder(order: DeliveryOrder) {
    orderForm.startEditing(order);
    requestAnimationFrame(() => {
      formHeading.current?.scrollIntoView({ behavior: 'smooth', block: 'start' });
      formHeading.current?.focus({ preventScroll: true });
    });
  }

  function cancelOrder(order: DeliveryOrder) {
    void runDeliveryAction(async () => {
      await cancelDeliveryOrder(order.id, tenantId);
      if (orderForm.form.editingOrderId === order.id) orderForm.resetForm();
      setSelection((held) => held.filter((id) => id !== order.id));
      setOrderToCancel(null);
    }, texts.cancelled);
  }

  const actions: OrderCardActions = {
    onEdit(order) {
      if (!writesLocked) editOrder(order);
    },
    onPrepare: setOrderToPrepare,
    onCancel(order) {
      setMessage('');
      setOrderToCancel(order);
    },
    onSelect(order, selected) {
      setSelection((held) => (selected ? [...held.filter((id) => id !== order.id), order.id] : held.filter((id) => id !== order.id)));
    },
    onReopen(order) {
      void runDeliveryAction(async () => {
        await reopenDeliveryOrder(order.id, tenantId);
        const { orders } = await loadDeliveries(tenantId);
        data.setSnapshot((held) => ({ ...held, orders }));
        const draft = orders.find((candidate) => candidate.id === order.id && candidate.status === 'draft');
        if (!draft) throw new Error(texts.reopenLost);
        editOrder(draft);
      }, texts.reopened);
    },
    onInvoice: onInvoiceOrder,
    onShowInvoice(order) {
      if (!order.saleId) return;
      getSale(order.saleId, tenantId).then(
        ({ sale }) => setSaleToShow(sale),
        (failure: unknown) => setMessage(operationFailureText(failure)),
      );
    },
    onPrintLabel(order, packageNumber) {
      setPrintTarget({ kind: 'packageLabel', order, packageNumber });
    },
  };

  return (
    <div className={styles.page}>
      <header className={styles.header}>
        <p className="page-kicker">{texts.kicker}</p>
        <h1>{texts.heading}</h1>
        <p>{texts.intro}</p>
      </header>
      {message ? (
        <p className={styles.message} role="status">
          {message}
        </p>
      ) : null}
      <LocalViewSelector label={texts.heading} value={view} options={viewOptions} onChange={setView} semantics="tabs" />
      {/* Both views stay mounted, so switching keeps the order form and the route being planned. */}
      <div role="tabpanel" aria-label={texts.ordersView} hidden={view !== 'orders'} className={styles.view}>
        <OrderForm
          model={orderForm}
          branches={commercial.branches}
          warehouses={inventory.locations}
          priceLists={inventory.priceLists}
          busy={busy}
          headingRef={formHeading}
          onOpenCustomerDialog={() => setCustomerDialogOpen(true)}
        />
        <OrdersList
          orders={data.orders}
          routes={data.routes}
          selection={selection}
          filters={filters}
          onFiltersChange={setFilters}
          writesLocked={writesLocked}
          actions={actions}
          onStartBatch={setBatch}
        />
      </div>
      <div role="tabpanel" aria-label={texts.routesView} hidden={view !== 'routes'} className={styles.view}>
        <RoutesView
          orders={data.orders}
          routes={data.routes}
          busy={busy}
          runDeliveryAction={runDeliveryAction}
          tenantId={tenantId}
          onRouteSheet={(routeId) => void routeSheet.checkRouteSheet(routeId)}
          state={routesViewState}
        />
      </div>
      {orderToPrepare ? (
        <PreparationDialog
          order={orderToPrepare}
          busy={busy}
          runDeliveryAction={runDeliveryAction}
          tenantId={tenantId}
          onClose={() => setOrderToPrepare(null)}
        />
      ) : null}
      {orderToCancel ? (
        <CancelOrderDialog
          order={orderToCancel}
          busy={busy}
          failure={message}
          onConfirm={() => cancelOrder(orderToCancel)}
          onClose={() => setOrderToCancel(null)}
        />
      ) : null}
      {printTarget ? (
        <DeliveryPrintDialog
          target={printTarget}
          brandName={deliveryBrandName(commercial.billingProfile)}
          branding={branding}
          onClose={() => setPrintTarget(null)}
        />
      ) : null}
      {customerDialogOpen ? (
        <CustomerDialog
          customers={commercial.customers as Customer[]}
          tenantId={tenantId}
          legacyInvoicing={isLegacyDataTenant(tenantId)}
          onCreated={data.keepCustomer}
          onSelect={orderForm.chooseCustomer}
          onClose={() => setCustomerDialogOpen(false)}
        />
      ) : null}
      {saleToShow ? (
        <SavedSaleDocumentDialog
          billingProfile={withBillingProfileDefaults(commercial.billingProfile)}
          branding={branding}
          sale={saleToShow}
          onClose={() => setSaleToShow(null)}
        />
      ) : null}
    </div>
  );
}
