import { getSupabaseClient } from '../../../core/api/hostedClient';
import type { CashJournalKind } from './journalRecords';
import { journalTexts } from './journalTexts';

/**
 * Stores one journal entry of the open session under the page's id; the server adds no second row
 * for a repeated id with the same content, which makes a retry after a lost answer safe.
 */
export async function saveCashTurnNote(
  tenantId: string,
  sessionId: string,
  id: string,
  kind: CashJournalKind,
  concept: string,
  amountCop: number,
): Promise<void> {
  const client = getSupabaseClient();
  if (!client) throw new Error(journalTexts.saveOffline);
  const { error } = await client.rpc('save_cash_turn_note', {
    p_tenant_id: tenantId,
    p_session_id: sessionId,
    p_id: id,
    p_kind: kind,
    p_concept: concept,
    p_amount_cop: kind === 'note' ? 0 : amountCop,
  });
  if (error) throw new Error(journalTexts.saveFailed);
}

// Entries the server wrote for another record keep their trace: voiding only their cash is refused.
function voidFailureText(message: string): string {
  if (message.includes('PORTFOLIO_VOID_JOURNAL_PROTECTED')) return journalTexts.voidPortfolioProtected;
  if (message.includes('ADVANCE_JOURNAL_PROTECTED')) return journalTexts.voidAdvanceProtected;
  return journalTexts.voidFailed;
}

/** Marks an entry voided; the row stays for review. */
export async function voidCashTurnNote(tenantId: string, sessionId: string, id: string): Promise<void> {
  const client = getSupabaseClient();
  if (!client) throw new Error(journalTexts.voidOffline);
  const { error } = await client.rpc('void_cash_turn_note', { p_tenant_id: tenantId, p_session_id: sessionId, p_id: id });
  if (error) throw new Error(voidFailureText(String(error.message ?? '')));
}
