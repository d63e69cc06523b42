// Reads the confirmed closures of a branch over a period straight from the hosted data service,
// with their extra lines, the returns and voids attributed to them and the advances their sales used.
import { getSupabaseClient } from '../../../core/api/hostedClient';
import { isValidIsoDate } from '../../../core/dates/isValidIsoDate';
import {
  cashHistoryColumns,
  type CashClosureRow,
  type CashHistoryReport,
  type ClosureAdjustmentRow,
  type HistoryAdjustmentRow,
} from './cashHistoryRecords';
import { storedAmount } from './closureFigures';
import { historyTexts } from './historyTexts';

const texts = historyTexts.load;
const historyPageSize = 200;
/** Closure ids per adjustment read, so the request's address stays short. */
const adjustmentIdGroupSize = 100;

type Page = { data: unknown; error: unknown };

/** Every row of a paged read, page by page until a short page; any failed page fails with `failureText`. */
async function readAllPages<Row>(readPage: (offset: number) => PromiseLike<Page>, failureText: string): Promise<Row[]> {
  const rows: Row[] = [];
  for (let offset = 0; ; offset += historyPageSize) {
    let page: Page;
    try {
      page = await readPage(offset);
    } catch {
      throw new Error(failureText);
    }
    if (page.error) throw new Error(failureText);
    const pageRows = (page.data ?? []) as Row[];
    rows.push(...pageRows);
    if (pageRows.length < historyPageSize) return rows;
  }
}

function groupsOf<T>(items: readonly T[], size: number): T[][] {
  const groups: T[][] = [];
  for (let start = 0; start < items.length; start += size) groups.push(items.slice(start, start + size));
  return groups;
}

export async function loadCashHistory(
  tenantId: string,
  branchId: string,
  startDate: string,
  endDate: string,
  signal: AbortSignal,
): Promise<CashHistoryReport> {
  if (!isValidIsoDate(startDate) || !isValidIsoDate(endDate) || startDate > endDate) throw new Error(texts.invalidPeriod);
  const client = getSupabaseClient();
  if (!client) throw new Error(texts.offline);
  const periodArgs = { p_tenant_id: tenantId, p_branch_id: branchId, p_start_date: startDate, p_end_date: endDate };
  const pageArgs = (offset: number) => ({ ...periodArgs, p_offset: offset, p_limit: historyPageSize });

  const storedClosures = await readAllPages<Omit<CashClosureRow, 'advance_applied_cop'>>(
    (offset) =>
      client
        .from('cash_register_sessions')
        .select(cashHistoryColumns.join(','))
        .eq('tenant_id', tenantId)
        .eq('branch_id', branchId)
        .eq('status', 'closed')
        .gte('business_date', startDate)
        .lte('business_date', endDate)
        .order('business_date', { ascending: true })
        .order('opened_at', { ascending: true })
        .order('id', { ascending: true })
        .range(offset, offset + historyPageSize - 1)
        .abortSignal(signal),
    texts.closuresFailed,
  );
  const closureIds = storedClosures.map((closure) => closure.id);

  const adjustments: ClosureAdjustmentRow[] = [];
  for (const group of groupsOf(closureIds, adjustmentIdGroupSize)) {
    const rows = await readAllPages<ClosureAdjustmentRow>(
      (offset) =>
        client
          .from('cash_register_adjustments')
          .select('id,session_id,kind,concept,amount_cop')
          .eq('tenant_id', tenantId)
          .in('session_id', group)
          .order('id', { ascending: true })
          .range(offset, offset + historyPageSize - 1)
          .abortSignal(signal),
      texts.adjustmentsFailed,
    );
    adjustments.push(...rows);
  }

  const historyRows = await readAllPages<HistoryAdjustmentRow>(
    (offset) => client.rpc('cash_history_adjustments_v1', pageArgs(offset)).abortSignal(signal),
    texts.returnsFailed,
  );
  const loaded = new Set(closureIds);
  const report: CashHistoryReport = { closures: [], adjustments, returns: [], voids: [], outsideClosures: [] };
  for (const row of historyRows) {
    const attributed = row.session_status === 'closed' && row.cash_session_id !== null && loaded.has(row.cash_session_id);
    if (!attributed) report.outsideClosures.push(row);
    else if (row.kind === 'return') report.returns.push(row);
    else report.voids.push(row);
  }

  const advanceApplied = new Map<string, number>();
  if (storedClosures.length > 0) {
    const tenders = await readAllPages<{ session_id: string; advance_applied_cop: unknown }>(
      (offset) => client.rpc('cash_history_advance_tenders_v1', pageArgs(offset)).abortSignal(signal),
      texts.advancesFailed,
    );
    for (const row of tenders) advanceApplied.set(row.session_id, storedAmount(row.advance_applied_cop));
  }
  report.closures = storedClosures.map((closure) => ({ ...closure, advance_applied_cop: advanceApplied.get(closure.id) ?? 0 }));
  return report;
}
