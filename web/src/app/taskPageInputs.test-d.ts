// Checked by `npm run typecheck`: what one page hands to a tab it opens keeps its type.
import type { PageContext } from '../core/workspace/pageContext';
import type { DeliveryOrder } from '../selling/records/deliveryOrder';
import { taskPageInputs, type WorkspaceTaskHandoffs } from './taskPageInputs';

declare const invoiceTab: PageContext<WorkspaceTaskHandoffs, 'facturacion'>;
declare const order: DeliveryOrder;

invoiceTab.handoff satisfies DeliveryOrder | undefined;
taskPageInputs.facturacion(invoiceTab).orderToInvoice satisfies DeliveryOrder | undefined;
invoiceTab.openTabWith('facturacion', order);

// @ts-expect-error the customers task is opened with nothing
invoiceTab.openTabWith('clientes', order);
// @ts-expect-error an invoice tab is handed the order, not its number
invoiceTab.openTabWith('facturacion', order.number);

declare const customersTab: PageContext<WorkspaceTaskHandoffs, 'clientes'>;
// @ts-expect-error a tab opened with nothing reads nothing
customersTab.handoff satisfies DeliveryOrder;
