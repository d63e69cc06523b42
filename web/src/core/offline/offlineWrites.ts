import { apiWrite } from '../api/apiRequest';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap } from '../api/bootstrapCaches';
import { publishDataChange, type DataChangeTopic } from '../bus/dataChangeBus';
import { isDesktopShell } from '../desktop/desktopBridge';
import type { JsonObject } from '../desktop/desktopRecords';
import { queueWithStoredFinancialIntent, reserveFinancialIntent } from '../financialIntent/financialIntent';
import type { CashCloseRequest, CashOpenRequest, CashStatus } from '../records/cashRecords';
import type { CreateSaleRequest, InventoryMovementRequest, PortfolioPaymentRequest } from '../records/writeRequests';
import { syncEngine } from '../sync/syncEngine';
import { syncTexts } from '../sync/syncTexts';
import { cachedBranchCashStatus, cachedCurrentCashStatus, storeCashStatus } from './cashStatusCache';
import { tallyQueuedPortfolioPayment, tallyQueuedSale } from './offlineCashTally';
import { offlineClosedStatus, offlineOpenedStatus } from './offlineCashStatus';
import { offlineRouteScope, routesOffline } from './offlineRouting';
import { queueMovementSpending, queuePaymentSpending, queueSaleSpending } from './queuedSpending';

const saleTopics: DataChangeTopic[] = ['cash', 'sales', 'commercial', 'inventory', 'products'];
const portfolioTopics: DataChangeTopic[] = ['cash', 'commercial', 'portfolio'];
const cashTopics: DataChangeTopic[] = ['cash'];
const inventoryTopics: DataChangeTopic[] = ['inventory', 'products'];

// The queued payload is the request as the online call would send it; offline reserves no money request id.
function payloadOf(request: object): JsonObject {
  return { ...(request as JsonObject) };
}

export async function createSale(request: CreateSaleRequest, tenantId: string): Promise<unknown> {
  const offlineScope = offlineRouteScope(tenantId);
  if (offlineScope) {
    if (request.orderId) throw new Error(syncTexts.orderNeedsConnection);
    if (request.advanceRequestId) throw new Error(syncTexts.advanceNeedsConnection);
    const queued = await queueSaleSpending(offlineScope, request, () =>
      queueWithStoredFinancialIntent('sale', offlineScope, payloadOf(request), (payload) =>
        syncEngine.enqueue(
          { kind: 'sale.create', aggregateKey: `branch:${request.branchId}:sales`, payload },
          saleTopics,
          request.documentType === 'electronic',
        ),
      ),
    );
    await tallyQueuedSale(tenantId, request);
    return queued;
  }
  const intent = await reserveFinancialIntent('sale', tenantId, payloadOf(request), request.requestId ?? request.advanceRequestId);
  const body: CreateSaleRequest = { ...request, requestId: intent.id };
  if (request.advanceRequestId) body.advanceRequestId = intent.id;
  const answer = await apiWrite('POST', '/v1/sales', tenantId, body);
  intent.acknowledge();
  invalidateCommercialBootstrap(tenantId);
  invalidateInventoryBootstrap(tenantId);
  if (request.advanceRequestId) publishDataChange(tenantId, ['advances']);
  publishDataChange(tenantId, saleTopics);
  return answer;
}

export async function recordPortfolioPayment(
  request: PortfolioPaymentRequest,
  tenantId: string,
): Promise<unknown> {
  const offlineScope = offlineRouteScope(tenantId);
  if (offlineScope) {
    const queued = await queuePaymentSpending(offlineScope, request, () =>
      queueWithStoredFinancialIntent('portfolio', offlineScope, payloadOf(request), (payload) =>
        syncEngine.enqueue(
          { kind: 'portfolio.payment', aggregateKey: `customer:${request.customerId}:portfolio`, payload },
          portfolioTopics,
          false,
        ),
      ),
    );
    await tallyQueuedPortfolioPayment(tenantId, request);
    return queued;
  }
  const intent = await reserveFinancialIntent('portfolio', tenantId, payloadOf(request), request.requestId);
  const answer = await apiWrite('POST', '/v1/portfolio/payments', tenantId, { ...request, requestId: intent.id });
  intent.acknowledge();
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, portfolioTopics);
  return answer;
}

export async function openCashRegister(request: CashOpenRequest, tenantId: string): Promise<CashStatus> {
  if (routesOffline(tenantId)) {
    const cached = await cachedBranchCashStatus(tenantId, request.branchId);
    if (!cached) throw new Error(syncTexts.cashNeverOpenedOnline);
    const queued = await syncEngine.enqueue(
      { kind: 'cash.open', aggregateKey: `branch:${request.branchId}:cash`, payload: payloadOf(request) },
      cashTopics,
      false,
    );
    const status = offlineOpenedStatus(cached, request, queued.operationId, new Date());
    await storeCashStatus(tenantId, request.branchId, status);
    return status;
  }
  const answer = await apiWrite<CashStatus>('POST', '/v1/cash-register/open', tenantId, request);
  publishDataChange(tenantId, cashTopics);
  return answer;
}

export async function closeCashRegister(request: CashCloseRequest, tenantId: string): Promise<CashStatus> {
  if (routesOffline(tenantId)) {
    const cached = await cachedCurrentCashStatus(tenantId);
    if (!cached?.session || cached.session.id !== request.sessionId) throw new Error(syncTexts.cashNotOpenHere);
    await syncEngine.enqueue(
      { kind: 'cash.close', aggregateKey: `cash-session:${request.sessionId}`, payload: payloadOf(request) },
      cashTopics,
      false,
    );
    const status = offlineClosedStatus(cached, request, new Date());
    await storeCashStatus(tenantId, cached.session.branchId, status);
    return status;
  }
  // Sales of this shift still in the outbox must reach the server before its closing does, or
  // they would miss it; a failed run (or none possible) lets the closing go anyway.
  if (isDesktopShell()) await syncEngine.runAfterNow();
  const answer = await apiWrite<CashStatus>('POST', '/v1/cash-register/close', tenantId, request);
  publishDataChange(tenantId, cashTopics);
  return answer;
}

export async function createInventoryMovement(
  request: InventoryMovementRequest,
  tenantId: string,
): Promise<unknown> {
  const offlineScope = offlineRouteScope(tenantId);
  if (offlineScope) {
    return queueMovementSpending(offlineScope, request, () =>
      syncEngine.enqueue(
        { kind: 'inventory.movement', aggregateKey: `location:${request.locationId}:inventory`, payload: payloadOf(request) },
        inventoryTopics,
        false,
      ),
    );
  }
  const answer = await apiWrite('POST', '/v1/inventory/movements', tenantId, request);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, inventoryTopics);
  return answer;
}
