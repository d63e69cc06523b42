import { getSupabaseClient } from '../../../core/api/hostedClient';
import type { CashJournalEntry } from './journalRecords';
import { journalTexts } from './journalTexts';

const columns = 'id,kind,concept,amount_cop,created_at,voided_at,is_portfolio_void';
const journalPageSize = 200;

/**
 * Every journal entry of the session, oldest first, read page by page until a short page. The
 * order includes the id so that entries stored in the same instant keep their place between pages.
 */
export async function readShiftJournal(tenantId: string, sessionId: string, signal: AbortSignal): Promise<CashJournalEntry[]> {
  const client = getSupabaseClient();
  if (!client) throw new Error(journalTexts.readOffline);
  const entries: CashJournalEntry[] = [];
  for (let offset = 0; ; offset += journalPageSize) {
    let page: { data: unknown; error: unknown };
    try {
      page = await client
        .from('cash_turn_journal')
        .select(columns)
        .eq('tenant_id', tenantId)
        .eq('session_id', sessionId)
        .order('created_at', { ascending: true })
        .order('id', { ascending: true })
        .range(offset, offset + journalPageSize - 1)
        .abortSignal(signal);
    } catch (failure) {
      throw new Error(failure instanceof Error && failure.message ? failure.message : journalTexts.readFailed);
    }
    if (page.error) throw new Error(journalTexts.readPageFailed);
    const rows = (page.data ?? []) as CashJournalEntry[];
    entries.push(...rows);
    if (rows.length < journalPageSize) return entries;
  }
}
