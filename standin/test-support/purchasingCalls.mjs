import { randomUUID } from 'node:crypto';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant } from './standIn.mjs';

// Calls of the purchasing tests after the purchase: a user's calls on the demo
// tenant, what the stand-in holds, and a credit purchase to pay or return.

export const today = bogotaDate(new Date());
export const daysAgo = (days) => bogotaDateDaysBefore(new Date(), days);

export const call = (user, method, path, body) => user.api(method, path, demoTenant.id, body);
export const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

export const heldOf = (standIn) => async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();

export const line = (productId, quantity, unitCostBeforeTaxCop, taxRate = 19) => ({ productId, quantity, taxApplies: taxRate > 0, taxRate, unitCostBeforeTaxCop });
export const retefuente = (baseCop, percentage = 2.5) => ({ baseCop, concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage });

// Saved all on credit for 30 days from today: the net becomes the payable. Answers the purchase.
export async function creditPurchase(user, change = {}) {
  const body = {
    supplierId: 'supplier-tostadores',
    supplierInvoiceNumber: `FV-${randomUUID().slice(0, 8)}`,
    invoiceDate: today,
    deliveredAt: today,
    paymentDate: today,
    locationId: 'location-bodega',
    lines: [line('product-cafe', 3, 10000)],
    paymentType: 'credit',
    creditDays: 30,
    withholdings: [],
    idempotencyKey: randomUUID(),
    ...change,
  };
  const answer = await call(user, 'POST', '/v1/purchases', body);
  if (answer.status !== 200) throw new Error(JSON.stringify(answer.body));
  return answer.body.purchase;
}

// Cash paid to suppliers leaves Sede Centro's open shift, so the tests that pay in cash open it first.
export const openCentro = async (user) =>
  (await call(user, 'POST', '/v1/cash-register/open', { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' })).body.session.id;

export async function payableOf(user, purchaseNumber) {
  const { payables } = (await call(user, 'GET', '/v1/supplier-payables')).body;
  return payables.find((payable) => payable.purchaseNumber === purchaseNumber);
}
