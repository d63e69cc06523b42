import { randomUUID } from 'node:crypto';
import { isTenantMember } from '../../shared/access.mjs';
import { bogotaDate, bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// Customers' advances: money received before a sale, kept as a balance that a
// remittance may use. The events are the ledger; each customer's account is
// their sum, so the hosted tables never disagree.

function eventRow(tenantId, fields) {
  return {
    tenant_id: tenantId,
    number: null,
    payment_method_id: null,
    payment_method_name: null,
    reference: '',
    sale_id: null,
    reversed_at: null,
    branch_id: null,
    cash_session_id: null,
    request_id: null,
    created_by: null,
    ...fields,
  };
}

// fixture advance: { id, customerId, kind? ("received" when absent), amountCop, number?, paymentMethodName?,
// reference?, daysAgo, branchId?, cashSessionId?, saleNumber?, saleBranchId?, saleCashSessionId? }; the sale
// fields stand for a sale from before the stand-in's day that used the balance.
export function seedAdvanceEvents(tenantId, fixtureAdvances, now) {
  return (fixtureAdvances ?? []).map((seed) => {
    const effectiveOn = bogotaDateDaysBefore(now, seed.daysAgo ?? 0);
    return eventRow(tenantId, {
      id: seed.id,
      customer_id: seed.customerId,
      amount_cop: seed.amountCop,
      created_at: `${effectiveOn}T15:00:00.000Z`,
      effective_on: effectiveOn,
      kind: seed.kind ?? 'received',
      number: seed.number ?? null,
      payment_method_name: seed.paymentMethodName ?? null,
      reference: seed.reference ?? '',
      branch_id: seed.branchId ?? null,
      cash_session_id: seed.cashSessionId ?? null,
      ...(seed.saleNumber ? { seeded_sale: { number: seed.saleNumber, branchId: seed.saleBranchId ?? null, cashSessionId: seed.saleCashSessionId ?? null } } : {}),
    });
  });
}

// The highest receipt number "AN-<n>" given so far.
export const lastAdvanceNumber = (events) => events.reduce((last, event) => Math.max(last, Number(/^AN-(\d+)$/.exec(event.number ?? '')?.[1] ?? 0)), 0);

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
  tenant.advanceEvents.push(
    eventRow(tenant.id, {
      id: randomUUID(),
      customer_id: customerId,
      amount_cop: amountCop,
      created_at: now.toISOString(),
      effective_on: bogotaDate(now),
      kind: 'applied',
      payment_method_name: paymentMethodName,
      sale_id: saleId,
    }),
  );
}

// Money received or given back, recorded by the advance procedures.
export function addAdvanceEvent(tenant, fields) {
  const row = eventRow(tenant.id, { id: randomUUID(), created_at: new Date().toISOString(), ...fields });
  tenant.advanceEvents.push(row);
  return row;
}

// A row as the hosted tables show it, without what the stand-in keeps for itself.
export function publicEvent(event) {
  const { seeded_sale: _seeded, ...row } = event;
  return row;
}

export const memberTenants = (world, user) => [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id));

const newestFirst = (a, b) => (a.created_at === b.created_at ? (a.id < b.id ? 1 : -1) : a.created_at < b.created_at ? 1 : -1);
const newestEvents = (events) => events.toSorted(newestFirst).slice(0, 200).map(publicEvent);

export const advanceTables = {
  customer_advance_accounts: { rows: (world, user) => memberTenants(world, user).flatMap(accountsOf) },
  // Each customer's newest 200 movements, as the hosted view keeps them.
  customer_advance_events: {
    rows: (world, user) =>
      memberTenants(world, user).flatMap((tenant) =>
        [...new Set(tenant.advanceEvents.map((event) => event.customer_id))].flatMap((customerId) =>
          newestEvents(tenant.advanceEvents.filter((event) => event.customer_id === customerId)),
        ),
      ),
  },
};

export const advanceSummary = (tenant) => ({ accounts: accountsOf(tenant), events: tenant.advanceEvents.map(publicEvent) });
