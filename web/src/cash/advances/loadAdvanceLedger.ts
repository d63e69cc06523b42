import { getSupabaseClient } from '../../core/api/hostedClient';
import type { AdvanceKind } from '../advanceRecords';
import type { AdvanceLedgerMovement } from './advanceLedgerRecords';
import { advanceRequestTexts } from './advancePageTexts';

const ledgerPageSize = 200;

interface LedgerRow {
  id: string;
  amount_cop: number | string;
  created_at: string;
  effective_on: string;
  kind: AdvanceKind;
  number?: string | null;
  payment_method_name?: string | null;
  reference?: string | null;
  sale_id?: string | null;
  reversed_at?: string | null;
  customer_id: string;
  customer_name?: string | null;
  customer_document?: string | null;
  branch_id?: string | null;
  cash_session_id?: string | null;
  sale_number?: string | null;
  sale_branch_id?: string | null;
  sale_cash_session_id?: string | null;
}

// Optional columns: an empty value becomes an absent member.
const optionalColumns = [
  ['number', 'number'],
  ['payment_method_name', 'paymentMethodName'],
  ['sale_id', 'saleId'],
  ['reversed_at', 'reversedAt'],
  ['branch_id', 'branchId'],
  ['cash_session_id', 'cashSessionId'],
  ['sale_number', 'saleNumber'],
  ['sale_branch_id', 'saleBranchId'],
  ['sale_cash_session_id', 'saleCashSessionId'],
] as const;

function movementOf(row: LedgerRow): AdvanceLedgerMovement {
  const movement: AdvanceLedgerMovement = {
    id: row.id,
    amountCop: Number(row.amount_cop),
    createdAt: row.created_at,
    effectiveOn: row.effective_on,
    kind: row.kind,
    reference: row.reference ?? '',
    customerId: row.customer_id,
    customerName: row.customer_name ?? '',
    customerDocument: row.customer_document ?? '',
  };
  for (const [column, member] of optionalColumns) {
    const value = row[column];
    if (value) movement[member] = value;
  }
  return movement;
}

/**
 * The tenant's advance movements (one customer's when given), oldest first, read page by page
 * until a short page. The order includes the id so rows of one instant keep their place between pages.
 */
export async function loadAdvanceLedger(tenantId: string, signal: AbortSignal, customerId?: string): Promise<AdvanceLedgerMovement[]> {
  const client = getSupabaseClient();
  if (!client) throw new Error(advanceRequestTexts.ledgerOffline);
  const movements: AdvanceLedgerMovement[] = [];
  for (let offset = 0; ; offset += ledgerPageSize) {
    let query = client.from('customer_advance_ledger').select('*').eq('tenant_id', tenantId);
    if (customerId) query = query.eq('customer_id', customerId);
    let page: { data: unknown; error: unknown };
    try {
      page = await query
        .order('created_at', { ascending: true })
        .order('id', { ascending: true })
        .range(offset, offset + ledgerPageSize - 1)
        .abortSignal(signal);
    } catch {
      throw new Error(advanceRequestTexts.ledgerFailed);
    }
    if (page.error) throw new Error(advanceRequestTexts.ledgerFailed);
    const rows = (page.data ?? []) as LedgerRow[];
    for (const row of rows) movements.push(movementOf(row));
    if (rows.length < ledgerPageSize) return movements;
  }
}
