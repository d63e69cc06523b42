// Sends a payment of one invoice: new content is checked first against a fresh balance, and a
// retry of the same content goes straight out (under the same request id) without the check.
import { useRef, useState } from 'react';
import type { SupplierPayable, SupplierPayablesAnswer, SupplierPayment } from './payableRecords';
import { createSupplierPayment, listSupplierPayables } from './payablesApi';
import { paymentDialogTexts } from './payablesTexts';
import { isPayableAmount } from './paymentAmount';
import { attemptContent, checkFreshBalance, supplierPaymentRequest, type SupplierPaymentDraft } from './paymentAttempt';
import { failureMessage } from './usePayablesList';

export interface SupplierPaymentSender {
  saving: boolean;
  error: string | null;
  clearError(): void;
  send(payable: SupplierPayable, draft: SupplierPaymentDraft): Promise<void>;
}

export interface SenderEffects {
  /** A fresh list whose balance moved: the board shows it instead. */
  onBalanceChanged(answer: SupplierPayablesAnswer): void;
  onPaid(payment: SupplierPayment): void;
}

export function useSupplierPaymentSender(tenantId: string, effects: SenderEffects): SupplierPaymentSender {
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const savingNow = useRef(false);
  const lastSentContent = useRef<string | null>(null);

  async function send(payable: SupplierPayable, draft: SupplierPaymentDraft) {
    if (savingNow.current || !draft.paymentMethodId || !isPayableAmount(draft.amountCop, payable.balanceCop)) return;
    savingNow.current = true;
    setSaving(true);
    setError(null);
    try {
      const content = attemptContent(payable.id, draft);
      if (content !== lastSentContent.current) {
        const fresh = await listSupplierPayables(tenantId);
        if (checkFreshBalance(fresh.payables, payable, draft.amountCop).changed) {
          effects.onBalanceChanged(fresh);
          setError(paymentDialogTexts.balanceChanged);
          return;
        }
        lastSentContent.current = content;
      }
      const { payment } = await createSupplierPayment(supplierPaymentRequest(payable, draft, crypto.randomUUID()), tenantId);
      lastSentContent.current = null;
      effects.onPaid(payment);
    } catch (failure) {
      setError(failureMessage(failure, paymentDialogTexts.failed));
    } finally {
      savingNow.current = false;
      setSaving(false);
    }
  }

  return { saving, error, clearError: () => setError(null), send };
}
