import { seedAdvanceEvents } from '../hosted/advances/advances.mjs';
import { seedJournal } from '../api/cash/cashJournal.mjs';
import { closeCash, openCash } from '../api/cash/cashRegisterWrites.mjs';
import { seedCashRegisters } from '../api/cash/cashShifts.mjs';
import { seedClosureHistory } from '../api/cash/closureHistory.mjs';
import { defaultCashSettings } from '../api/cash/cashStatuses.mjs';
import { canonicalJson } from './canonicalJson.mjs';
import { seedCreditNotes } from '../api/sales/creditNotes.mjs';
import { emptyDeliveries } from '../api/delivery/deliveries.mjs';
import { createDianState } from '../api/dian/dianState.mjs';
import { appendSeededDeliveries } from '../api/delivery/deliverySeed.mjs';
import { HttpError } from '../http/httpIo.mjs';
import { recordInventoryMovement, seedInventoryMovements } from '../api/inventory/inventoryMovements.mjs';
import { createTransfer } from '../api/inventory/inventoryTransfers.mjs';
import { lastReceiptNumber, recordPortfolioPayment, seedPayments } from '../api/portfolio/portfolioPayments.mjs';
import { createPurchase, seedPurchases } from '../api/purchasing/purchases.mjs';
import { seedReceivables } from '../api/portfolio/receivables.mjs';
import { defaultReportPermissions } from '../api/settings/reportPermissions.mjs';
import { seedLastPurchases } from '../api/customers/customerPurchases.mjs';
import { createSale } from '../api/sales/sales.mjs';
import { correctSale } from '../api/sales/saleCorrections.mjs';
import { createSalesReturn } from '../api/sales/salesReturns.mjs';
import { seedCancellations, voidSaleInternally } from '../api/sales/saleVoids.mjs';
import { emptyRetiredOptions } from '../api/settings/settingsCatalogues.mjs';
import { seedSalesHistory } from '../api/reports/salesHistory.mjs';
import { createSupplierPayment, seedSupplierPayments } from '../api/purchasing/supplierPayments.mjs';
import { createSupplierReturn, seedSupplierReturns } from '../api/purchasing/supplierReturns.mjs';
import { seedSuppliers } from '../api/purchasing/suppliers.mjs';
import { seedEarlierReturns, seedEarlierSales } from '../api/sales/seededSales.mjs';

// The business data of one tenant and the writes the web application sends.
// Every write either applies whole or throws an HttpError and changes nothing.

const clone = (value) => structuredClone(value);

function legacyRowsOf(fixtureTenant) {
  const rows = (list) => (list ?? []).map((row) => ({ tenant_id: fixtureTenant.id, ...clone(row) }));
  const data = fixtureTenant.legacyData;
  return { customers: rows(data?.customers), receivables: rows(data?.receivables), allocations: rows(data?.paymentAllocations) };
}

function catalogueOf({ products, groups, locations, priceLists }) {
  return clone({ products, groups, locations, priceLists });
}

// members: the tenant's owners and operators, { id, displayName }, who record its sales.
export function createTenantBusiness(fixtureTenant, members = [], now = new Date()) {
  const commercial = clone(fixtureTenant.commercialBootstrap);
  const tenant = {
    id: fixtureTenant.id,
    name: fixtureTenant.name,
    members,
    cloudWorkerReady: fixtureTenant.cloudWorkerReady !== false,
    branding: { tenant_id: fixtureTenant.id, updated_by: null, ...clone(fixtureTenant.branding ?? {}) },
    operatorModules: clone(fixtureTenant.operatorModules ?? {}),
    // What the sales reports show the operators; the owner sets it in the settings.
    reportPermissions: defaultReportPermissions(),
    commercial,
    // Customers the server search finds although the commercial bootstrap does not carry them.
    searchOnlyCustomers: clone(fixtureTenant.searchOnlyCustomers ?? []),
    // Rows of the hosted tables of data imported from the tenant's previous system; only
    // the tenant that has such data answers its procedures.
    legacy: legacyRowsOf(fixtureTenant),
    hasLegacyData: Boolean(fixtureTenant.legacyData),
    // The live catalogue: the inventory bootstrap is read from it.
    inventory: catalogueOf(fixtureTenant.inventoryBootstrap),
    // Catalogue options removed in the settings, by kind: out of the bootstraps, kept for their history.
    retiredOptions: emptyRetiredOptions(),
    // The credit invoices and the payments of them, oldest first.
    portfolio: { receivables: seedReceivables(fixtureTenant.portfolio?.receivables, commercial.customers, now), payments: [] },
    // The last cash receipt number given.
    receiptCount: 0,
    creditNotes: seedCreditNotes(fixtureTenant.creditNotes, now),
    advanceEvents: seedAdvanceEvents(fixtureTenant.id, fixtureTenant.customerAdvances, now),
    // The register of each branch with its shifts, oldest first.
    cashRegisters: seedCashRegisters(fixtureTenant.cashBranches, now),
    cashSettings: { ...defaultCashSettings, ...fixtureTenant.cashRegisterSettings },
    // Sales recorded since the start, oldest first; earlierSales holds the seeded ones.
    sales: [],
    earlierSales: [],
    // The seeded sales of invoiced delivery orders, apart so that the generated history ignores them.
    orderSales: [],
    // Delivery orders, oldest first, with the last "PED-" number given; routes are kept beside them.
    deliveries: emptyDeliveries(),
    salesReturns: [],
    earlierReturns: [],
    // Void records, oldest first, and the correction history of every sale.
    saleCancellations: [],
    saleCorrections: [],
    // Made-up sales and returns of past days (the fixture's salesHistory, or a test control's).
    salesHistory: { sales: [], returns: [] },
    // The last consecutive given per document type.
    saleNumbers: new Map(),
    movements: [],
    // Transfers between locations, oldest first.
    transfers: [],
    // The enablement with the tax authority, its test set, the production numbering and the resolution documents.
    dian: createDianState(fixtureTenant.dian),
    requestResults: new Map(),
    // Answers of the hosted money procedures by request id.
    hostedRequests: new Map(),
    devices: new Map(),
    operations: new Map(),
    events: [],
    aggregateVersions: new Map(),
    // Suppliers, purchases oldest first, the payables of their credit parts, and
    // the payments to suppliers and returns to them, oldest first;
    // paymentMethodIds: the tenant's payment methods a purchase may be paid with.
    purchasing: {
      paymentMethodIds: clone(fixtureTenant.purchasing?.paymentMethodIds ?? []),
      suppliers: seedSuppliers(fixtureTenant.purchasing?.suppliers, now),
      purchases: [],
      payables: [],
      supplierPayments: [],
      supplierReturns: [],
    },
  };
  tenant.cashJournal = seedJournal(tenant.id, fixtureTenant.cashBranches, tenant.cashRegisters);
  seedClosureHistory(tenant, fixtureTenant.cashBranches, now);
  seedInventoryMovements(tenant, fixtureTenant.inventoryMovements ?? [], now);
  tenant.earlierSales = seedEarlierSales(tenant, fixtureTenant.sales, now);
  seedLastPurchases(tenant.commercial.customers, tenant.earlierSales, now);
  appendSeededDeliveries(tenant, { orders: fixtureTenant.deliveryOrders, routes: fixtureTenant.deliveryRoutes }, now);
  if (fixtureTenant.salesHistory) seedSalesHistory(tenant, fixtureTenant.salesHistory, now);
  tenant.earlierReturns = seedEarlierReturns(tenant, fixtureTenant.salesReturns, now);
  tenant.saleCancellations = seedCancellations(tenant, fixtureTenant.saleCancellations, now);
  tenant.portfolio.payments = seedPayments(tenant, fixtureTenant.portfolio?.payments, now);
  tenant.receiptCount = lastReceiptNumber(tenant.portfolio.payments);
  seedPurchases(tenant, fixtureTenant.purchasing?.purchases, now);
  seedSupplierPayments(tenant, fixtureTenant.purchasing?.payments, now);
  seedSupplierReturns(tenant, fixtureTenant.purchasing?.returns, now);
  return tenant;
}

const writes = {
  'sale.create': createSale,
  'cash.open': openCash,
  'cash.close': closeCash,
  'portfolio.payment': recordPortfolioPayment,
  'inventory.movement': recordInventoryMovement,
  'inventory.transfer': createTransfer,
  'sales.return': createSalesReturn,
  'sale.correction': correctSale,
  'sale.void': voidSaleInternally,
  'purchase.create': createPurchase,
  'supplier.payment': createSupplierPayment,
  'supplier.return': createSupplierReturn,
};

// Applies a write once per request id: a repeated id answers the first result,
// the same id with other content is refused. origin: the { operationId,
// occurredAt } of an operation pushed from a device's outbox.
export function applyWrite(tenant, kind, body, user, origin) {
  const requestId = body.requestId ?? body.idempotencyKey;
  const content = canonicalJson(body);
  const earlier = requestId ? tenant.requestResults.get(`${kind}:${requestId}`) : undefined;
  if (earlier) {
    if (earlier.content !== content) throw new HttpError(409, 'La solicitud ya se registró con otro contenido.');
    return clone(earlier.answer);
  }
  const answer = writes[kind](tenant, body, user, origin);
  if (requestId) tenant.requestResults.set(`${kind}:${requestId}`, { content, answer: clone(answer) });
  return answer;
}

// The kinds a device may push from its outbox: transfers, returns, corrections, voids, purchases and
// their payments and returns are made online only.
const onlineOnly = ['inventory.transfer', 'sales.return', 'sale.correction', 'sale.void', 'purchase.create', 'supplier.payment', 'supplier.return'];
export const writeKinds = Object.keys(writes).filter((kind) => !onlineOnly.includes(kind));
