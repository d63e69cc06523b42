import { PostgrestError } from '@supabase/supabase-js';
import { getSupabaseClient } from '../core/api/hostedClient';
import type { Customer } from './customerRecord';
import { isAbsentTableError } from './hostedErrors';
import { displayDocumentNumber, isLegacyDataTenant } from './legacyIdentity';
import { legacyTexts } from './legacyTexts';
import type { Receivable } from './receivableRecord';
import { receivableStatus } from './receivableStatus';

/** A row of the imported receivables table; customer_id names an imported or an ordinary customer. */
interface LegacyReceivableRow {
  id: string;
  customer_id: string;
  document_number: string;
  issued_on: string;
  due_on: string | null;
  original_balance_cop: number;
  paid_cop: number;
}

const columns = 'id,customer_id,document_number,issued_on,due_on,original_balance_cop,paid_cop';

/** The imported documents as receivables of the customers they belong to, dated against today. */
function legacyReceivablesOf(rows: readonly LegacyReceivableRow[], customers: readonly Customer[], today: string): Receivable[] {
  return rows.map((row) => {
    const customer =
      customers.find((candidate) => candidate.id === row.customer_id) ??
      customers.find((candidate) => candidate.legacyProfileId === row.customer_id);
    const receivable: Receivable = {
      id: row.id,
      saleId: '',
      saleNumber: row.document_number,
      customerId: customer?.id ?? row.customer_id,
      customerName: customer?.name ?? legacyTexts.unknownCustomer,
      customerDocumentNumber: displayDocumentNumber(customer?.documentNumber),
      issuedAt: `${row.issued_on}T12:00:00Z`,
      dueAt: row.due_on ?? '',
      installmentCount: 1,
      principalCop: row.original_balance_cop,
      interestCop: 0,
      totalDueCop: row.original_balance_cop,
      paidCop: row.paid_cop,
      balanceCop: row.original_balance_cop - row.paid_cop,
      status: 'current',
    };
    return { ...receivable, status: receivableStatus(receivable, today) };
  });
}

/** The tenant's imported receivables, oldest first; other tenants have none and read nothing. */
export async function loadLegacyReceivables(tenantId: string, customers: readonly Customer[]): Promise<Receivable[]> {
  if (!isLegacyDataTenant(tenantId)) return [];
  const client = getSupabaseClient();
  if (!client) throw new Error(legacyTexts.receivablesOffline);
  const { data, error } = await client
    .from('velmora_legacy_receivables')
    .select(columns)
    .eq('tenant_id', tenantId)
    .order('issued_on', { ascending: true });
  if (error) {
    if (isAbsentTableError(error)) return [];
    throw new PostgrestError(error);
  }
  const todayUtc = new Date().toISOString().slice(0, 10);
  return legacyReceivablesOf((data ?? []) as LegacyReceivableRow[], customers, todayUtc);
}
