import { randomUUID } from 'node:crypto';
import { isTenantMember } from './access.mjs';
import { bogotaDate, bogotaDateDaysBefore } from './bogotaCalendar.mjs';
import { HttpError } from './httpIo.mjs';

// Customers' advances: money received before a sale, kept as a balance that a
// remittance may use. The events are the ledger; each customer's account is
// their sum, so the two hosted tables never disagree.

// fixture advance: { id, customerId, amountCop, number, paymentMethodName, reference, daysAgo }, received money.
export function seedAdvanceEvents(tenantId, fixtureAdvances, now) {
  return (fixtureAdvances ?? []).map((seed) => {
    const effectiveOn = bogotaDateDaysBefore(now, seed.daysAgo ?? 0);
    return {
      id: seed.id,
      tenant_id: tenantId,
      customer_id: seed.customerId,
      amount_cop: seed.amountCop,
      created_at: `${effectiveOn}T15:00:00.000Z`,
      effective_on: effectiveOn,
      kind: 'received',
      number: seed.number ?? null,
      payment_method_name: seed.paymentMethodName ?? null,
      reference: seed.reference ?? '',
      sale_id: null,
      reversed_at: null,
    };
  });
}

function accountsOf(tenant) {
  const accounts = new Map();
  for (const event of tenant.advanceEvents) {
    const account = accounts.get(event.customer_id) ?? {
      id: `advance-account-${event.customer_id}`,
      tenant_id: tenant.id,
      customer_id: event.customer_id,
      received_cop: 0,
      applied_cop: 0,
      refunded_cop: 0,
      balance_cop: 0,
      updated_at: event.created_at,
    };
    if (!event.reversed_at) account[`${event.kind}_cop`] += event.amount_cop;
    account.balance_cop = account.received_cop - account.applied_cop - account.refunded_cop;
    if (event.created_at > account.updated_at) account.updated_at = event.created_at;
    accounts.set(event.customer_id, account);
  }
  return [...accounts.values()];
}

export const advanceBalance = (tenant, customerId) => accountsOf(tenant).find((account) => account.customer_id === customerId)?.balance_cop ?? 0;

export function requireAdvance(tenant, { documentType, customer, finalConsumer, amountCop }) {
  if (documentType !== 'remittance') throw new HttpError(409, 'El anticipo solo puede pagar una remisión.');
  if (finalConsumer) throw new HttpError(409, 'El anticipo necesita un cliente identificado.');
  if (amountCop > advanceBalance(tenant, customer.id)) throw new HttpError(409, 'El anticipo supera el saldo disponible del cliente.');
}

export function applyAdvance(tenant, { customerId, amountCop, saleId, paymentMethodName, now }) {
  tenant.advanceEvents.push({
    id: randomUUID(),
    tenant_id: tenant.id,
    customer_id: customerId,
    amount_cop: amountCop,
    created_at: now.toISOString(),
    effective_on: bogotaDate(now),
    kind: 'applied',
    number: null,
    payment_method_name: paymentMethodName,
    reference: '',
    sale_id: saleId,
    reversed_at: null,
  });
}

const memberTenants = (world, user) => [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id));

export const advanceTables = {
  customer_advance_accounts: { rows: (world, user) => memberTenants(world, user).flatMap(accountsOf) },
  customer_advance_events: { rows: (world, user) => memberTenants(world, user).flatMap((tenant) => tenant.advanceEvents.map((event) => ({ ...event }))) },
};

export const advanceSummary = (tenant) => ({ accounts: accountsOf(tenant), events: tenant.advanceEvents });
