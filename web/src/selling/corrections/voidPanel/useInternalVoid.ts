// The behaviour of the void panel: the preview of the money to give back, and the void itself,
// whose request is frozen as JSON text at the first attempt so that every retry repeats it exactly.
import { useEffect, useRef, useState } from 'react';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { Sale } from '../../records/sale';
import { messageOf } from '../../returns/useReturnsReferenceData';
import type { InternalVoidPreview, SaleCancellation } from '../api/correctionRecords';
import { getInternalVoidPreview, internalVoidBodyText, voidSaleInternally } from '../api/internalVoidApi';
import { emptyRefundRow, refundPlanFromRows, refundPlanIsValid, refundRowsFor, type RefundRow } from '../refund/refundPlan';
import { voidPanelTexts as texts } from './voidPanelTexts';

const shortestVoidNote = 8;

export interface InternalVoidInput {
  sale: Sale;
  tenantId: string;
  paymentMethods: readonly PaymentMethod[];
  onSaved(cancellation: SaleCancellation): void;
  onBusyChange(busy: boolean): void;
}

export function useInternalVoid({ sale, tenantId, paymentMethods, onSaved, onBusyChange }: InternalVoidInput) {
  const [preview, setPreview] = useState<InternalVoidPreview | null>(null);
  const [loadingPreview, setLoadingPreview] = useState(true);
  const [previewAttempt, setPreviewAttempt] = useState(0);
  const [rows, setRows] = useState<RefundRow[]>([emptyRefundRow]);
  const [note, setNote] = useState('');
  const [confirmed, setConfirmed] = useState(false);
  const [voiding, setVoiding] = useState(false);
  const [attempted, setAttempted] = useState(false);
  const [saved, setSaved] = useState<SaleCancellation | null>(null);
  const [error, setError] = useState('');
  const frozenBody = useRef<string | null>(null);
  // Held outside the view state, so a double click sends one request.
  const voidLock = useRef(false);

  useEffect(() => {
    // An answer for a closed panel or an older attempt is dropped.
    let current = true;
    getInternalVoidPreview(sale.id, tenantId).then(
      (answer) => {
        if (!current) return;
        setPreview(answer.preview);
        setRows(refundRowsFor(answer.preview.refundableCop));
        setLoadingPreview(false);
      },
      (failure: unknown) => {
        if (!current) return;
        setError(messageOf(failure, texts.previewFailed));
        setLoadingPreview(false);
      },
    );
    return () => {
      current = false;
    };
  }, [sale.id, tenantId, previewAttempt]);

  function retryPreview() {
    setLoadingPreview(true);
    setError('');
    setPreviewAttempt((attempt) => attempt + 1);
  }

  const planIsValid =
    preview !== null && refundPlanIsValid(rows, preview.refundableCop, paymentMethods, preview.creditNoteAllowed);
  const noteIsLongEnough = note.trim().length >= shortestVoidNote;
  const canConfirm = !voiding && !loadingPreview && saved === null && confirmed && noteIsLongEnough && planIsValid;

  // A change of what the confirmation covers asks for it again.
  function changeNote(text: string) {
    setNote(text);
    setConfirmed(false);
  }

  function changeRows(next: RefundRow[]) {
    setRows(next);
    setConfirmed(false);
  }

  async function confirm() {
    if (voidLock.current || !canConfirm || preview === null) return;
    voidLock.current = true;
    onBusyChange(true);
    setVoiding(true);
    setError('');
    try {
      const refundPlan = refundPlanFromRows(rows, preview.refundableCop);
      frozenBody.current ??= internalVoidBodyText({
        requestId: crypto.randomUUID(),
        expectedTotalCop: sale.totalCop,
        internalNote: note,
        refundPlan,
      });
      setAttempted(true);
      const { cancellation } = await voidSaleInternally(sale.id, frozenBody.current, tenantId);
      setSaved(cancellation);
      onSaved(cancellation);
    } catch (failure) {
      setError(messageOf(failure, texts.voidFailed));
    } finally {
      voidLock.current = false;
      onBusyChange(false);
      setVoiding(false);
    }
  }

  return {
    preview,
    loadingPreview,
    retryPreview,
    rows,
    changeRows,
    note,
    changeNote,
    confirmed,
    setConfirmed,
    voiding,
    attempted,
    saved,
    error,
    canConfirm,
    confirm,
  };
}
