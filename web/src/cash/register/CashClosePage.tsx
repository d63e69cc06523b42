// The "Cuadre de caja" task: one branch's register at a time, opened with a count, closed in
// three steps, and started again from the base the closing handed over.
import { Fragment, useCallback, useMemo, useReducer, useState } from 'react';
import { closeCashRegister, openCashRegister } from '../../core/offline/offlineWrites';
import type { CashStatus } from '../../core/records/cashRecords';
import { useShortcut, type FormNotice } from '../../core/ui';
import { ShiftAdvancesCard } from '../advances';
import { authorizeInitialCashBalance } from './authorizeInitialCashBalance';
import type { CashCloseInputs } from './cashCloseInputs';
import { cashRegisterTexts } from './cashRegisterTexts';
import { cashRegisterFormReducer, freshCashRegisterForm } from './cashRegisterForm';
import type { CashRegisterView } from './cashRegisterView';
import { CashHistoryView } from './history';
import { ShiftJournalFeed, ShiftJournalPanel } from './journal';
import { closeRequestFrom, closingFigures, isPendingShift, openRequestFrom, registerScreen, wholePesosFromTyped, type ClosingInput } from './logic';
import { useCashDraftPublication } from './useCashDraftPublication';
import { useRegisterBranches } from './useRegisterBranches';
import { useRegisterStatus } from './useRegisterStatus';
import { CashRegisterHeader } from './views/CashRegisterHeader';
import { CashRegisterLoading } from './views/CashRegisterLoading';
import { CashRegisterToolbar } from './views/CashRegisterToolbar';
import { ClosedShiftView } from './views/ClosedShiftView';
import { CloseConfirmationDialog } from './views/CloseConfirmationDialog';
import { ClosingFlowView } from './views/ClosingFlowView';
import { OpeningCountView } from './views/OpeningCountView';
import { PendingShiftBanner } from './views/PendingShiftBanner';
import styles from './CashClosePage.module.css';

const texts = cashRegisterTexts.messages;

function failureNotice(failure: unknown, fallback: string): FormNotice {
  return { tone: 'error', text: failure instanceof Error && failure.message ? failure.message : fallback };
}

// The register moved on under the page (an answer lost after the server applied it).
function registerMoved(before: CashStatus, after: CashStatus): boolean {
  return before.state !== after.state || before.session?.id !== after.session?.id;
}

export function CashClosePage({ isActive, tenantId, onOpenInvoice }: CashCloseInputs) {
  const { branches, branchId, error: branchesError, selectBranch } = useRegisterBranches(tenantId, isActive);
  const [form, dispatch] = useReducer(cashRegisterFormReducer, undefined, () => freshCashRegisterForm(undefined));
  const [submitting, setSubmitting] = useState(false);
  const [view, setView] = useState<CashRegisterView>('today');

  const onLoaded = useCallback((status: CashStatus) => dispatch({ type: 'reset', status }), []);
  const onLoadFailed = useCallback(
    (failure: unknown) => dispatch({ type: 'edit', changes: { message: failureNotice(failure, texts.statusFailed) } }),
    [],
  );
  const statusEvents = useMemo(() => ({ onLoaded, onLoadFailed }), [onLoaded, onLoadFailed]);
  const { status, forBranch, showStatus, reload } = useRegisterStatus(tenantId, branchId, statusEvents);

  const screen = registerScreen(status, form.nextShiftOpening);
  const session = status?.session;
  const journal = ShiftJournalFeed(tenantId, session?.id ?? '', isActive && screen.showsShiftCards);
  const safeguardedCashCop = wholePesosFromTyped(form.safeguardedText);
  const closingInput: ClosingInput | null = status
    ? {
        status,
        counts: form.counts,
        otherIncome: form.otherIncome,
        cashExpenses: form.cashExpenses,
        journal: journal.totals,
        safeguardedCashCop,
        typedBaseCop: form.baseText === null ? null : wholePesosFromTyped(form.baseText),
        justification: form.justification,
        bankDepositChosen: form.bankDepositChosen,
      }
    : null;
  const figures = closingInput ? closingFigures(closingInput) : null;
  const branchName = branches?.find((branch) => branch.id === branchId)?.name;

  useCashDraftPublication(
    isActive,
    branchId
      ? {
          branch_id: branchId,
          cash_expenses_cop: figures?.cashExpensesCop ?? 0,
          counted_cop: figures?.countedCop ?? 0,
          expected_cop: figures?.expectedCop ?? 0,
          other_income_cop: figures?.otherIncomeCop ?? 0,
          safeguarded_cash_cop: safeguardedCashCop,
        }
      : null,
  );

  const canConfirm = view === 'today' && screen.main === 'closing' && form.step === 3 && Boolean(figures?.closingAllowed) && !form.confirming;
  useShortcut('F2', () => dispatch({ type: 'edit', changes: { confirming: true } }), { enabled: canConfirm });

  // After a failed write the register may still have moved (the answer was lost, not the
  // request): show it as it stands, so a retry does not meet "ya está abierta".
  async function reloadAfterFailure(before: CashStatus) {
    const after = await reload();
    if (after && registerMoved(before, after)) dispatch({ type: 'reset', status: after });
  }

  async function submit<T>(request: () => Promise<T>, onAnswer: (value: T) => void, onFailure: (failure: unknown) => void) {
    setSubmitting(true);
    try {
      const outcome = await forBranch(request);
      if (outcome.current) onAnswer(outcome.value);
    } catch (failure) {
      onFailure(failure);
    } finally {
      setSubmitting(false);
    }
  }

  function open() {
    if (!status || !branchId || form.responsibleName.trim().length < 2 || submitting) return;
    const request = openRequestFrom({ branchId, branchName, counts: form.counts, responsibleName: form.responsibleName, openingNote: form.openingNote });
    dispatch({ type: 'edit', changes: { message: null } });
    void submit(
      () => openCashRegister(request, tenantId),
      (answer) => {
        showStatus(answer);
        dispatch({ type: 'reset', status: answer });
        onOpenInvoice();
      },
      (failure) => {
        dispatch({ type: 'edit', changes: { message: failureNotice(failure, texts.openFailed) } });
        void reloadAfterFailure(status);
      },
    );
  }

  function authorize() {
    if (!branchId || submitting) return;
    const request = { amountCop: wholePesosFromTyped(form.initialBalanceText), branchId };
    void submit(
      () => authorizeInitialCashBalance(request, tenantId),
      (answer) => {
        showStatus(answer);
        dispatch({
          type: 'edit',
          changes: {
            initialBalanceText: String(answer.initialBalanceCop),
            baseText: null,
            message: { tone: 'success', text: texts.initialBalanceAuthorized },
          },
        });
      },
      (failure) => dispatch({ type: 'edit', changes: { message: failureNotice(failure, texts.initialBalanceFailed) } }),
    );
  }

  function close() {
    if (!status || !session || !closingInput || !figures || submitting) return;
    if (figures.baseAboveCounted) {
      dispatch({ type: 'edit', changes: { confirming: false, message: { tone: 'error', text: texts.baseAboveCounted } } });
      return;
    }
    const request = closeRequestFrom(session.id, closingInput, figures);
    void submit(
      () => closeCashRegister(request, tenantId),
      (answer) => {
        showStatus(answer);
        dispatch({ type: 'reset', status: answer, message: { tone: 'success', text: texts.closed } });
      },
      (failure) => {
        dispatch({ type: 'edit', changes: { confirming: false, message: failureNotice(failure, texts.closeFailed) } });
        void reloadAfterFailure(status);
      },
    );
  }

  if (!branches || !status || !figures) {
    return <CashRegisterLoading message={branchesError ?? form.message?.text ?? null} />;
  }

  const registerShown = view === 'today';
  return (
    <div className={styles.page}>
      <CashRegisterHeader status={status} view={view} onViewChange={setView} />
      <CashRegisterToolbar branches={branches} branchId={branchId} status={status} submitting={submitting} onBranch={selectBranch} />
      {session && isPendingShift(status) ? <PendingShiftBanner session={session} salesCount={status.sales.documentCount} /> : null}
      {registerShown && session && screen.showsShiftCards ? (
        <Fragment key={session.id}>
          <ShiftAdvancesCard tenantId={tenantId} branchId={branchId} sessionId={session.id} active={isActive} />
          <ShiftJournalPanel tenantId={tenantId} sessionId={session.id} open={screen.journalOpen} journal={journal} />
        </Fragment>
      ) : null}
      {registerShown ? null : (
        <CashHistoryView
          key={`${tenantId}:${branchId}`}
          tenantId={tenantId}
          branchId={branchId}
          branchName={branchName ?? texts.branchNotFound}
          view={view}
          onViewChange={setView}
        />
      )}
      {registerShown && screen.main === 'opening' ? (
        <OpeningCountView status={status} form={form} dispatch={dispatch} submitting={submitting} onOpen={open} onAuthorize={authorize} />
      ) : null}
      {registerShown && screen.main === 'closing' ? (
        <ClosingFlowView
          status={status}
          form={form}
          figures={figures}
          safeguardedCashCop={safeguardedCashCop}
          dispatch={dispatch}
          onClose={() => dispatch({ type: 'edit', changes: { confirming: true } })}
        />
      ) : null}
      {registerShown && screen.main === 'closed' ? (
        <ClosedShiftView status={status} message={form.message} onStartNextShift={() => dispatch({ type: 'reset', status, nextShiftOpening: true })} />
      ) : null}
      {registerShown && screen.main === 'closing' && form.confirming ? (
        <CloseConfirmationDialog
          branchName={branchName ?? session?.branchName ?? ''}
          figures={figures}
          safeguardedCashCop={safeguardedCashCop}
          submitting={submitting}
          onCancel={() => dispatch({ type: 'edit', changes: { confirming: false } })}
          onConfirm={close}
        />
      ) : null}
    </div>
  );
}
