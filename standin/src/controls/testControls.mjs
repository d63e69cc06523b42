import { advanceSummary } from '../hosted/advances/advances.mjs';
import { bogotaDate } from '../shared/bogotaCalendar.mjs';
import { composeStatus } from '../api/cash/cashStatuses.mjs';
import { numberingOf } from '../api/dian/dianNumbering.mjs';
import { HttpError } from '../http/httpIo.mjs';
import { operatorAccountsOf } from '../api/accounts/operatorAccounts.mjs';
import { payableStatus } from '../api/purchasing/purchases.mjs';
import { reportPermissionsOf } from '../api/settings/reportPermissions.mjs';

// Controls for tests, under their own prefix: reset and seed, answers injected
// into the next call to a path, the log of requests and the data held. They
// change and reveal everything without authentication, so they exist only
// when the test suites switch them on.
export const controlPrefix = '/__standin/';

export const testControlsEnabled = () => process.env.STANDIN_TEST_CONTROLS === '1';

export function tenantNamed(world, id) {
  const tenant = world.tenants.get(id ?? '');
  if (!tenant) throw new HttpError(404, 'unknown tenant');
  return tenant;
}

function shiftSummary({ session, openingCounts, closingCounts, otherIncome, cashExpenses, differenceNote, journal, figures }) {
  return { ...session, openingCounts, closingCounts, otherIncome, cashExpenses, differenceNote, journal, ...figures };
}

// What the settings page writes, as held.
function settingsSummary({ commercial, inventory, cashSettings, retiredOptions }) {
  return {
    billingProfile: commercial.billingProfile,
    creditSettings: commercial.creditSettings,
    invoicePriceRules: commercial.invoicePriceRules ?? [],
    repeatedProductLineBehavior: commercial.repeatedProductLineBehavior,
    cashSettings,
    branches: commercial.branches,
    locations: inventory.locations,
    sellers: commercial.sellers,
    paymentMethods: commercial.paymentMethods,
    retiredOptions,
  };
}

// The electronic-invoicing state as held: the protected values only as present or not.
function dianSummary(world, tenant) {
  const { activation, run, numbering, documents } = tenant.dian;
  return {
    fields: activation.fields,
    storedSecrets: Object.keys(activation.secrets).sort(),
    connectorServiceConfigured: activation.connectorServiceConfigured,
    run,
    numbering: numberingOf(numbering),
    documents,
    storedFiles: [...world.storage.entries()]
      .filter(([key]) => key.startsWith(`dian-numbering-resolutions/${tenant.id}/`))
      .map(([key, object]) => ({ key, contentType: object.contentType, cacheControl: object.cacheControl, size: object.bytes.length })),
  };
}

export function tenantSummary(world, tenant) {
  return {
    dian: dianSummary(world, tenant),
    id: tenant.id,
    // The operator accounts as the owner lists them, their switches, and what the reports show them.
    operators: operatorAccountsOf(world, tenant.id),
    operatorModules: tenant.operatorModules,
    reportPermissions: reportPermissionsOf(tenant),
    // Each sale as held, with the request id it was recorded under.
    sales: tenant.sales,
    // The sales the fixture seeded from before the start, with what returns took back.
    earlierSales: tenant.earlierSales,
    salesReturns: tenant.salesReturns,
    // Delivery orders as held, and the seeded sales of the invoiced ones.
    deliveryOrders: tenant.deliveries.orders,
    deliveryRoutes: tenant.deliveries.routes,
    orderSales: tenant.orderSales,
    // The returns the fixture seeded, and the generated history of sales and returns.
    earlierReturns: tenant.earlierReturns,
    salesHistory: tenant.salesHistory,
    // Void records and correction history entries, oldest first.
    saleCancellations: tenant.saleCancellations,
    saleCorrections: tenant.saleCorrections,
    creditNotes: tenant.creditNotes,
    advances: advanceSummary(tenant),
    receivables: tenant.portfolio.receivables,
    customers: tenant.commercial.customers,
    // The portfolio's payments, oldest first, voided ones included.
    payments: tenant.portfolio.payments,
    legacyReceivables: tenant.legacy.receivables,
    legacyAllocations: tenant.legacy.allocations,
    products: tenant.inventory.products,
    movements: tenant.movements,
    transfers: tenant.transfers,
    // The status of each branch, and every shift with what it gathered, oldest first.
    cash: Object.fromEntries([...tenant.cashRegisters].map(([branchId, register]) => [branchId, composeStatus(tenant, register, null)])),
    cashShifts: [...tenant.cashRegisters.values()].flatMap((register) => register.shifts.map(shiftSummary)),
    cashJournal: tenant.cashJournal,
    // The closures seeded from before the start, oldest first, with their lines and journal.
    closureHistory: [...tenant.cashRegisters.values()].flatMap((register) => (register.history ?? []).map(shiftSummary)),
    devices: [...tenant.devices.values()],
    operations: [...tenant.operations].map(([operationId, entry]) => ({ operationId, ...entry })),
    events: tenant.events,
    settings: settingsSummary(tenant),
    suppliers: tenant.purchasing.suppliers,
    // Purchases oldest first, and the payables of their credit parts with their status today.
    purchases: tenant.purchasing.purchases,
    payables: tenant.purchasing.payables.map((payable) => ({ ...payable, status: payableStatus(payable, bogotaDate(new Date())) })),
    // Payments to suppliers and returns to them, oldest first.
    supplierPayments: tenant.purchasing.supplierPayments,
    supplierReturns: tenant.purchasing.supplierReturns,
  };
}

// An injection applies to the next call of a method and path, or to the next
// `times` calls: { path, method?, status?, body?, emptyBody?, delayMs?, drop?, times? }.
export function validInjection(body) {
  if (typeof body.path !== 'string' || !body.path.startsWith('/')) throw new HttpError(400, 'path is required');
  if (body.times !== undefined && !(Number.isInteger(body.times) && body.times >= 1)) throw new HttpError(400, 'times must be a whole number from 1');
  return {
    path: body.path,
    method: typeof body.method === 'string' ? body.method.toUpperCase() : undefined,
    status: Number.isInteger(body.status) ? body.status : undefined,
    body: body.body,
    emptyBody: body.emptyBody === true,
    delayMs: Number.isInteger(body.delayMs) ? body.delayMs : 0,
    drop: body.drop === true,
    times: body.times ?? 1,
  };
}

// The seed with some tenants' operator switches changed: { tenantId: { switch: value } }.
export function withOperatorModules(seed, operatorModules) {
  if (!operatorModules || typeof operatorModules !== 'object') return seed;
  const changed = structuredClone(seed);
  for (const tenant of changed.tenants) {
    if (Object.hasOwn(operatorModules, tenant.id)) tenant.operatorModules = { ...tenant.operatorModules, ...operatorModules[tenant.id] };
  }
  return changed;
}

// The seed with some tenants' electronic invoicing changed:
// { tenantId: { connectorServiceConfigured?, emissionEnabled?, activation? } }, activation merged over the fixture's.
export function withDian(seed, dian) {
  if (!dian || typeof dian !== 'object') return seed;
  const changed = structuredClone(seed);
  for (const tenant of changed.tenants) {
    if (!Object.hasOwn(dian, tenant.id)) continue;
    const { connectorServiceConfigured, emissionEnabled, activation } = dian[tenant.id];
    const held = tenant.dian ?? {};
    tenant.dian = {
      ...held,
      connectorServiceConfigured: connectorServiceConfigured ?? held.connectorServiceConfigured,
      activation: { ...held.activation, ...activation },
      numbering: { ...held.numbering, ...(emissionEnabled === undefined ? {} : { emissionEnabled }) },
    };
  }
  return changed;
}

export function takeInjection(world, method, path) {
  const index = world.injections.findIndex((entry) => entry.path === path && (!entry.method || entry.method === method));
  if (index < 0) return undefined;
  const injection = world.injections[index];
  injection.times -= 1;
  if (injection.times === 0) world.injections.splice(index, 1);
  return injection;
}
