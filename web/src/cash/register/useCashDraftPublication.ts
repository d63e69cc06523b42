import { useEffect } from 'react';
import { publishAssistantContext, type CashDraftContext } from '../../assistant';
import { cashRegisterTexts } from './cashRegisterTexts';

/**
 * Tells the assistant what the operator is counting while the page is in front. Any change
 * withdraws the previous draft first, and leaving (hidden tab or unmount) withdraws it for good.
 */
export function useCashDraftPublication(active: boolean, draft: CashDraftContext | null): void {
  const { branch_id, cash_expenses_cop, counted_cop, expected_cop, other_income_cop, safeguarded_cash_cop } = draft ?? {};
  const publishing = active && Boolean(branch_id);
  useEffect(() => {
    if (!publishing) return undefined;
    publishAssistantContext({
      page_id: cashRegisterTexts.taskId,
      page_label: cashRegisterTexts.taskLabel,
      cash_draft: {
        branch_id: branch_id ?? '',
        cash_expenses_cop: cash_expenses_cop ?? 0,
        counted_cop: counted_cop ?? 0,
        expected_cop: expected_cop ?? 0,
        other_income_cop: other_income_cop ?? 0,
        safeguarded_cash_cop: safeguarded_cash_cop ?? 0,
      },
    });
    return () => publishAssistantContext(null);
  }, [publishing, branch_id, cash_expenses_cop, counted_cop, expected_cop, other_income_cop, safeguarded_cash_cop]);
}
