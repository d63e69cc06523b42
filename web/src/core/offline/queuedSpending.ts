import { invalidateCommercialBootstrap, invalidateInventoryBootstrap } from '../api/bootstrapCaches';
import { publishDataChange, type DataChangeTopic } from '../bus/dataChangeBus';
import { bogotaDate } from '../dates/bogotaDate';
import type { ExpectedScope, JsonObject } from '../desktop/desktopRecords';
import { getCachedValue, putCachedValue } from '../desktop/readCache';
import type { CommercialBootstrap, InventoryBootstrap } from '../records/bootstrapRecords';
import { saleTotalCop } from '../records/saleTotal';
import { creditSettingsOf } from '../records/settingsRecords';
import type { CreateSaleRequest, InventoryMovementRequest, PortfolioPaymentRequest } from '../records/writeRequests';
import type { OfflineQueuedResult } from '../sync/syncRecords';
import { commercialBootstrapKey, inventoryBootstrapKey, portfolioKey } from './cacheKeys';
import { creditRefusal, queuedCreditReceivable } from './creditSpending';
import { cachedCustomerOf, withCustomerBalanceMoved } from './customerBalance';
import { withPaymentSpread, withReceivableAdded, type CachedPortfolio } from './portfolioSpending';
import { methodRolesOf, paidWithMethod } from './saleMethodRoles';
import { movementStockMoves, saleStockMoves, withStockMoved, type StockMove } from './stockSpending';

// Offline writes that spend a cached balance (what a customer owes, the credit the rules still
// allow, the stock) are checked against it and lower it in the read cache as soon as they are
// queued, so the next screen shows what is left and a second write cannot spend it again. The
// server's figures replace these at the next online read.

type Enqueue = () => Promise<OfflineQueuedResult>;

interface CachedChange {
  key: string;
  value: object;
  topics: DataChangeTopic[];
}

// One write at a time in this window, so two writes queued together cannot both find the same balance.
let turns: Promise<unknown> = Promise.resolve();

function inTurn<T>(work: () => Promise<T>): Promise<T> {
  const run = turns.then(work);
  turns = run.catch(() => undefined);
  return run;
}

// A figure that cannot be read is not spent: the write queues as it would without it.
function read<T>(key: string): Promise<T | null> {
  return getCachedValue<T>(key).catch((failure: unknown) => {
    console.warn(`offline spending: "${key}" not read:`, failure);
    return null;
  });
}

// The write is already queued: a figure that cannot be stored only stays as it was until the next online read.
async function store(tenantId: string, changes: readonly CachedChange[]): Promise<void> {
  const topics = new Set<DataChangeTopic>();
  for (const change of changes) {
    try {
      await putCachedValue(change.key, change.value as JsonObject);
      change.topics.forEach((topic) => topics.add(topic));
    } catch (failure) {
      console.warn(`offline spending: "${change.key}" not lowered:`, failure);
    }
  }
  // The bootstraps' copies in memory would hide the stored ones; pages already open read them again.
  if (topics.has('commercial')) invalidateCommercialBootstrap(tenantId);
  if (topics.has('inventory')) invalidateInventoryBootstrap(tenantId);
  if (topics.size > 0) publishDataChange(tenantId, [...topics]);
}

const portfolioChange = (scope: ExpectedScope, value: CachedPortfolio): CachedChange => ({
  key: portfolioKey(scope.tenantId),
  value,
  topics: ['portfolio'],
});
const commercialChange = (scope: ExpectedScope, value: CommercialBootstrap): CachedChange => ({
  key: commercialBootstrapKey(scope),
  value,
  topics: ['commercial'],
});
const inventoryChange = (scope: ExpectedScope, value: InventoryBootstrap): CachedChange => ({
  key: inventoryBootstrapKey(scope),
  value,
  topics: ['inventory', 'products'],
});

const readPortfolio = (scope: ExpectedScope) => read<CachedPortfolio>(portfolioKey(scope.tenantId));
const readCommercial = (scope: ExpectedScope) => read<CommercialBootstrap>(commercialBootstrapKey(scope));

// The stock is checked by the screens, not by the write: its update (a rewrite of the whole
// catalogue, slow for a large one) need not hold up the queued answer, only the next write.
function moveStockInNextTurn(scope: ExpectedScope, locationId: string, moves: readonly StockMove[]): void {
  inTurn(async () => {
    const inventory = await read<InventoryBootstrap>(inventoryBootstrapKey(scope));
    if (inventory) await store(scope.tenantId, [inventoryChange(scope, withStockMoved(inventory, locationId, moves))]);
  }).catch((failure: unknown) => console.warn('offline spending: stock not moved:', failure));
}

/** Queues a payment over all the customer's invoices unless it exceeds what the cached portfolio says they owe. */
export function queuePaymentSpending(scope: ExpectedScope, request: PortfolioPaymentRequest, enqueue: Enqueue): Promise<OfflineQueuedResult> {
  return inTurn(async () => {
    const [portfolio, commercial] = await Promise.all([readPortfolio(scope), readCommercial(scope)]);
    const paid = portfolio && withPaymentSpread(portfolio, request.customerId, request.amountCop);
    const queued = await enqueue();
    const owed = commercial && withCustomerBalanceMoved(commercial, request.customerId, -request.amountCop);
    const changes: CachedChange[] = [];
    if (paid) changes.push(portfolioChange(scope, paid));
    if (owed) changes.push(commercialChange(scope, owed));
    await store(scope.tenantId, changes);
    return queued;
  });
}

/** Queues a sale unless its credit part breaks the credit rules; its units leave the cached stock, its credit joins the portfolio. */
export function queueSaleSpending(scope: ExpectedScope, request: CreateSaleRequest, enqueue: Enqueue): Promise<OfflineQueuedResult> {
  return inTurn(async () => {
    const [commercial, portfolio] = await Promise.all([readCommercial(scope), readPortfolio(scope)]);
    const creditCop = commercial ? paidWithMethod(request, methodRolesOf(commercial).creditMethodId, () => saleTotalCop(request)) : 0;
    const customer = commercial ? cachedCustomerOf(commercial, request.customerId) : undefined;
    const settings = creditSettingsOf(commercial?.creditSettings);
    if (creditCop > 0) {
      const refusal = creditRefusal(portfolio, customer, settings, bogotaDate());
      if (refusal) throw new Error(refusal);
    }
    const queued = await enqueue();
    moveStockInNextTurn(scope, request.locationId, saleStockMoves(request));
    const changes: CachedChange[] = [];
    if (commercial && creditCop > 0) {
      const owed = withCustomerBalanceMoved(commercial, request.customerId, creditCop);
      if (owed) changes.push(commercialChange(scope, owed));
      if (portfolio) {
        const { operationId, queuedAt } = queued;
        const receivable = queuedCreditReceivable({ operationId, queuedAt, customerId: request.customerId, customer, creditCop, settings });
        changes.push(portfolioChange(scope, withReceivableAdded(portfolio, receivable)));
      }
    }
    await store(scope.tenantId, changes);
    return queued;
  });
}

/** Queues a stock movement; its units enter or leave the cached stock. */
export function queueMovementSpending(scope: ExpectedScope, request: InventoryMovementRequest, enqueue: Enqueue): Promise<OfflineQueuedResult> {
  return inTurn(async () => {
    const queued = await enqueue();
    moveStockInNextTurn(scope, request.locationId, movementStockMoves(request));
    return queued;
  });
}
