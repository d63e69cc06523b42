import { useEffect, useState } from 'react';
import { loadCustomerAdvanceBalance } from '../../cash';
import { listCustomerCreditNotes } from '../returns/returnsApi';
import type { CustomerCreditNote } from '../returns/salesReturnRecords';

export interface CustomerPaymentSources {
  creditNotes: CustomerCreditNote[];
  advanceBalanceCop: number;
  /** True until the advance balance has arrived (or failed). */
  advanceLoading: boolean;
}

/**
 * The customer's credit notes and advance balance, read once when the dialog opens. Neither can
 * be read offline: a failure leaves no notes and a zero balance, so neither can pay.
 */
export function useCustomerPaymentSources(tenantId: string, customerId: string): CustomerPaymentSources {
  const [creditNotes, setCreditNotes] = useState<CustomerCreditNote[]>([]);
  const [advance, setAdvance] = useState({ balanceCop: 0, loading: true });

  useEffect(() => {
    let current = true;
    listCustomerCreditNotes(customerId, tenantId).then(
      (answer) => {
        if (current) setCreditNotes(answer.creditNotes);
      },
      () => {
        if (current) setCreditNotes([]);
      },
    );
    loadCustomerAdvanceBalance(tenantId, customerId).then(
      (balance) => {
        if (current) setAdvance({ balanceCop: balance.balanceCop, loading: false });
      },
      () => {
        if (current) setAdvance({ balanceCop: 0, loading: false });
      },
    );
    return () => {
      current = false;
    };
  }, [tenantId, customerId]);

  return { creditNotes, advanceBalanceCop: advance.balanceCop, advanceLoading: advance.loading };
}
