import { useCallback, useRef, useState } from 'react';
import type { CustomerAdvanceRequest } from './advanceLedgerRecords';
import { newAdvanceRequestId, parseAdvanceAmount, type AdvanceCustomer, type AdvanceReceipt } from './advanceForm';
import { advancePageTexts as texts } from './advancePageTexts';
import { recordCustomerAdvance, refundCustomerAdvance } from './customerAdvanceWrites';

export interface AdvanceFormValues {
  amount: string;
  effectiveOn: string;
  branchId: string;
  paymentMethodId: string;
  reference: string;
}

interface AdvanceSubmissionInput {
  tenantId: string;
  customer: AdvanceCustomer | null;
  values: AdvanceFormValues;
  refundMode: boolean;
  paymentMethodName: string;
}

type AdvanceOutcome = { status: 'failed' } | { status: 'refunded' } | { status: 'recorded'; receipt: AdvanceReceipt };

export interface AdvanceSubmission {
  submitting: boolean;
  requestId: string;
  /** Takes a new request id: after a success and whenever refund mode switches. */
  renewRequestId(): void;
  /** Sends the form; a failure's text goes to `onMessage`, and the form and the request id stay for a retry. */
  submit(input: AdvanceSubmissionInput, onMessage: (text: string | null) => void): Promise<AdvanceOutcome>;
}

const failed: AdvanceOutcome = { status: 'failed' };

/**
 * The sending of the advance form. The request id stays the same for every retry of one form, so
 * an answer lost on the way never records the advance twice.
 */
export function useAdvanceSubmission(): AdvanceSubmission {
  const [submitting, setSubmitting] = useState(false);
  const [requestId, setRequestId] = useState(newAdvanceRequestId);
  // A second press may come before the first one's render: the ref ignores it at once.
  const running = useRef(false);

  const renewRequestId = useCallback(() => setRequestId(newAdvanceRequestId()), []);

  const submit = useCallback(
    async ({ tenantId, customer, values, refundMode, paymentMethodName }: AdvanceSubmissionInput, onMessage: (text: string | null) => void): Promise<AdvanceOutcome> => {
      if (running.current) return failed;
      const amountCop = parseAdvanceAmount(values.amount);
      if (!customer || !values.branchId || !values.paymentMethodId || amountCop === null) {
        onMessage(texts.invalidForm);
        return failed;
      }
      const request: CustomerAdvanceRequest = {
        amountCop,
        branchId: values.branchId,
        customerId: customer.id,
        paymentMethodId: values.paymentMethodId,
        reference: values.reference,
        requestId,
        tenantId,
        ...(refundMode ? {} : { effectiveOn: values.effectiveOn }),
      };
      running.current = true;
      setSubmitting(true);
      onMessage(null);
      try {
        const answer = refundMode ? await refundCustomerAdvance(request) : await recordCustomerAdvance(request);
        setRequestId(newAdvanceRequestId());
        if (refundMode) return { status: 'refunded' };
        const receipt: AdvanceReceipt = {
          id: String(answer?.id ?? ''),
          number: String(answer?.number ?? ''),
          amountCop,
          effectiveOn: values.effectiveOn,
          paymentMethodName,
          reference: values.reference,
          customerName: customer.name,
          customerDocument: customer.documentNumber,
        };
        return { status: 'recorded', receipt };
      } catch (failure) {
        onMessage(failure instanceof Error && failure.message ? failure.message : texts.saveFailed);
        return failed;
      } finally {
        running.current = false;
        setSubmitting(false);
      }
    },
    [requestId],
  );

  return { submitting, requestId, renewRequestId, submit };
}
