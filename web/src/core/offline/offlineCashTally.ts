import { loadCommercialBootstrap } from '../api/bootstrapCaches';
import { publishDataChange } from '../bus/dataChangeBus';
import type { CashStatus } from '../records/cashRecords';
import { saleTotalCop } from '../records/saleTotal';
import type { CreateSaleRequest, PortfolioPaymentRequest } from '../records/writeRequests';
import { cachedBranchCashStatus, cachedCurrentCashStatus, storeBranchCashStatus, storeCurrentCashStatus } from './cashStatusCache';
import { methodRolesOf, paidWithMethod, type MethodRoles } from './saleMethodRoles';

// Sales and portfolio payments queued offline add their money to the cached
// status of their branch's open shift, so that an offline closing expects the
// cash they brought in. The server's figures replace this tally at the next
// online read.

interface QueuedSaleMoney {
  documentType: CreateSaleRequest['documentType'];
  totalCop: number;
  cashCop: number;
  creditCop: number;
}

function withSaleTallied(status: CashStatus, sale: QueuedSaleMoney): CashStatus {
  const sales = status.sales;
  const electronic = sale.documentType === 'electronic';
  return {
    ...status,
    sales: {
      ...sales,
      documentCount: sales.documentCount + 1,
      electronicDocumentCount: sales.electronicDocumentCount + (electronic ? 1 : 0),
      electronicSalesCop: sales.electronicSalesCop + (electronic ? sale.totalCop : 0),
      remittanceDocumentCount: sales.remittanceDocumentCount + (electronic ? 0 : 1),
      remittanceSalesCop: sales.remittanceSalesCop + (electronic ? 0 : sale.totalCop),
      cashSalesCop: sales.cashSalesCop + sale.cashCop,
      creditSalesCop: sales.creditSalesCop + sale.creditCop,
      nonCashSalesCop: sales.nonCashSalesCop + sale.totalCop - sale.cashCop - sale.creditCop,
      totalSalesCop: sales.totalSalesCop + sale.totalCop,
      ...(sales.netSalesCop === undefined ? {} : { netSalesCop: sales.netSalesCop + sale.totalCop }),
    },
  };
}

function withPaymentTallied(status: CashStatus, amountCop: number, inCash: boolean): CashStatus {
  const collections = status.collections ?? { count: 0, cashCop: 0, nonCashCop: 0, totalCop: 0 };
  return {
    ...status,
    collections: {
      count: collections.count + 1,
      cashCop: collections.cashCop + (inCash ? amountCop : 0),
      nonCashCop: collections.nonCashCop + (inCash ? 0 : amountCop),
      totalCop: collections.totalCop + amountCop,
    },
  };
}

/** The cash part of a sale: its cash payments when split, else the whole sale when paid with the cash method. */
function queuedSaleMoney(request: CreateSaleRequest, totalCop: number, roles: MethodRoles): QueuedSaleMoney {
  const paidWith = (methodId: string | undefined) => paidWithMethod(request, methodId, () => totalCop);
  return { documentType: request.documentType, totalCop, cashCop: paidWith(roles.cashMethodId), creditCop: paidWith(roles.creditMethodId) };
}

async function methodRoles(tenantId: string): Promise<MethodRoles> {
  return methodRolesOf(await loadCommercialBootstrap(tenantId));
}

// One tally at a time, so two writes queued together both land in the cache.
let tallies: Promise<void> = Promise.resolve();

function tallyBranch(tenantId: string, branchId: string, tally: (open: CashStatus) => Promise<CashStatus>): Promise<void> {
  const run = tallies.then(async () => {
    const branchStatus = await cachedBranchCashStatus(tenantId, branchId);
    // Money taken while the branch had no open shift waits for the next opening, on the server too.
    if (branchStatus?.state !== 'open' || !branchStatus.session) return;
    const tallied = await tally(branchStatus);
    await storeBranchCashStatus(tenantId, branchId, tallied);
    const current = await cachedCurrentCashStatus(tenantId);
    if (current?.session?.id === branchStatus.session.id) await storeCurrentCashStatus(tenantId, tallied);
    // A cash page already open reads the tallied figures again.
    publishDataChange(tenantId, ['cash']);
  });
  // The write is already queued; a tally that cannot be made only leaves the closing's expectation short.
  tallies = run.catch((failure: unknown) => console.warn('offline cash tally: not counted:', failure));
  return tallies;
}

export function tallyQueuedSale(tenantId: string, request: CreateSaleRequest): Promise<void> {
  return tallyBranch(tenantId, request.branchId, async (open) => {
    const money = queuedSaleMoney(request, saleTotalCop(request), await methodRoles(tenantId));
    return withSaleTallied(open, money);
  });
}

export function tallyQueuedPortfolioPayment(tenantId: string, request: PortfolioPaymentRequest): Promise<void> {
  return tallyBranch(tenantId, request.branchId, async (open) => {
    const { cashMethodId } = await methodRoles(tenantId);
    return withPaymentTallied(open, request.amountCop, request.paymentMethodId === cashMethodId);
  });
}
