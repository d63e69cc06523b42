// The save of a correction, one at a time. The lock is a ref, not view state: two F2 presses in
// the same frame both run before React draws again, and only the first may send.
import { useRef, type Dispatch } from 'react';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { Sale } from '../../records/sale';
import { saveSaleCorrection } from '../api/correctionsApi';
import { saleCorrectionRequest } from '../logic/correctionRequest';
import { nextRequestId } from '../logic/correctionRequestId';
import type { RefundPlanEntry } from '../refund/refundPlan';
import { saveProblem } from './correctionChecks';
import type { CorrectionEditorAction, CorrectionEditorState } from './correctionEditorState';

export interface CorrectionSaveInputs {
  sale: Sale;
  tenantId: string;
  expectedRevision: number;
  state: CorrectionEditorState;
  dispatch: Dispatch<CorrectionEditorAction>;
  totalCop: number;
  methods: readonly PaymentMethod[];
  replacementReady: boolean;
  /** The plan a replacement carries; none in a direct edit. */
  refundPlan: () => RefundPlanEntry[] | undefined;
  onSaved(sale: Sale): void;
  onBusyChange(busy: boolean): void;
}

export interface CorrectionSave {
  save(): Promise<void>;
  /** True from the start of a request until its answer is handled. */
  isLocked(): boolean;
}

export function useCorrectionSave(inputs: CorrectionSaveInputs): CorrectionSave {
  const lock = useRef(false);

  async function save() {
    const { state, dispatch } = inputs;
    if (lock.current || !state.validating) return;
    const problem = saveProblem({
      replacementReady: inputs.replacementReady,
      payments: state.payments,
      totalCop: inputs.totalCop,
      methods: inputs.methods,
      note: state.note,
    });
    dispatch({ type: 'messageShown', message: problem ?? '' });
    if (problem) return;
    lock.current = true;
    inputs.onBusyChange(true);
    // Kept across failures: a retry of the same content is recognised by the server.
    const requestId = nextRequestId(state.requestId, 'attempt') as string;
    dispatch({ type: 'saveStarted', requestId });
    try {
      const request = saleCorrectionRequest({
        expectedRevision: inputs.expectedRevision,
        requestId,
        internalNote: state.note,
        lines: state.lines,
        payments: state.payments,
        refundPlan: inputs.refundPlan(),
      });
      const answer = await saveSaleCorrection(inputs.sale.id, request, inputs.tenantId);
      dispatch({ type: 'saveSucceeded' });
      inputs.onSaved(answer.sale);
    } catch (error) {
      dispatch({ type: 'saveFailed', message: error instanceof Error ? error.message : '' });
    } finally {
      lock.current = false;
      inputs.onBusyChange(false);
    }
  }

  return { save, isLocked: () => lock.current };
}
