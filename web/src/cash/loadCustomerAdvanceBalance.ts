import { getSupabaseClient } from '../core/api/hostedClient';
import type { AdvanceKind, CustomerAdvanceBalance, CustomerAdvanceEvent } from './advanceRecords';
import { advanceTexts } from './advanceTexts';

interface AdvanceAccountRow {
  received_cop: number | null;
  applied_cop: number | null;
  refunded_cop: number | null;
  balance_cop: number | null;
}

interface AdvanceEventRow {
  id: string;
  amount_cop: number;
  created_at: string;
  effective_on: string;
  kind: AdvanceKind;
  number?: string | null;
  payment_method_name?: string | null;
  reference?: string | null;
  sale_id?: string | null;
  reversed_at?: string | null;
}

const eventsShown = 200;

// Empty values of the table become absent members.
function eventOf(row: AdvanceEventRow): CustomerAdvanceEvent {
  return {
    id: row.id,
    amountCop: Number(row.amount_cop),
    createdAt: row.created_at,
    effectiveOn: row.effective_on,
    kind: row.kind,
    reference: row.reference ?? '',
    ...(row.number ? { number: row.number } : {}),
    ...(row.payment_method_name ? { paymentMethodName: row.payment_method_name } : {}),
    ...(row.sale_id ? { saleId: row.sale_id } : {}),
    ...(row.reversed_at ? { reversedAt: row.reversed_at } : {}),
  };
}

/** The customer's advance account and newest movements; a customer without an account has zeros. */
export async function loadCustomerAdvanceBalance(tenantId: string, customerId: string): Promise<CustomerAdvanceBalance> {
  const client = getSupabaseClient();
  if (!client) throw new Error(advanceTexts.balanceOffline);
  const [account, events] = await Promise.all([
    client.from('customer_advance_accounts').select('*').eq('tenant_id', tenantId).eq('customer_id', customerId).limit(1),
    client
      .from('customer_advance_events')
      .select('*')
      .eq('tenant_id', tenantId)
      .eq('customer_id', customerId)
      .order('created_at', { ascending: false })
      .limit(eventsShown),
  ]);
  if (account.error || events.error) throw new Error(advanceTexts.balanceFailed);
  const row = ((account.data ?? []) as AdvanceAccountRow[])[0];
  return {
    receivedCop: Number(row?.received_cop ?? 0),
    appliedCop: Number(row?.applied_cop ?? 0),
    refundedCop: Number(row?.refunded_cop ?? 0),
    balanceCop: Number(row?.balance_cop ?? 0),
    events: ((events.data ?? []) as AdvanceEventRow[]).map(eventOf),
  };
}
