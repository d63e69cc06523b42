// The editor of one remittance: its lines, a draft line to add products, the totals, and F2 to
// review the payments and save. The page builds it anew for each sale and each saved correction.
import { useMemo, useReducer, useRef, type KeyboardEvent } from 'react';
import type { CommercialBootstrap, InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import type { Sale } from '../../records/sale';
import type { CorrectionContext, SaleCorrection } from '../api/correctionRecords';
import { correctionTotals } from '../logic/correctionArithmetic';
import type { CorrectionPriceSettings } from '../logic/correctionLines';
import { correctionPaymentMethods } from '../logic/correctionPaymentMethods';
import { refundPlanFromRows, refundPlanIsValid } from '../refund/refundPlan';
import { CorrectionActionBar } from './CorrectionActionBar';
import { CorrectionContextCard } from './CorrectionContextCard';
import { CorrectionDraftRow } from './CorrectionDraftRow';
import { correctionEditorReducer, initialCorrectionEditorState } from './correctionEditorState';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import { CorrectionHistory } from './CorrectionHistory';
import { CorrectionLinesTable } from './CorrectionLinesTable';
import { CorrectionPaymentDialog } from './CorrectionPaymentDialog';
import type { ReplacementFlow } from './ReplacementBlock';
import { useCorrectionSave } from './useCorrectionSave';
import styles from './CorrectionEditor.module.css';

export interface CorrectionEditorProps {
  sale: Sale;
  corrections: readonly SaleCorrection[];
  context: CorrectionContext | null;
  commercial: CommercialBootstrap;
  inventory: InventoryBootstrap;
  tenantId: string;
  onSaved(sale: Sale): void;
  onBusyChange(busy: boolean): void;
}

const walkedFields = 'input, select, textarea';

/** Enter in a field goes on to the next enabled field of the editor, then to the validation button. */
function focusNextField(editor: HTMLElement, from: HTMLElement, last: HTMLElement | null) {
  const fields = [...editor.querySelectorAll<HTMLElement>(walkedFields)].filter((field) => field === from || !field.matches(':disabled'));
  const next = fields[fields.indexOf(from) + 1] ?? last;
  next?.focus();
}

export function CorrectionEditor({ sale, corrections, context, commercial, inventory, tenantId, onSaved, onBusyChange }: CorrectionEditorProps) {
  const [state, dispatch] = useReducer(correctionEditorReducer, undefined, () =>
    initialCorrectionEditorState(sale, context, inventory.products, inventory.priceLists),
  );
  const editorRef = useRef<HTMLElement>(null);
  const validateRef = useRef<HTMLButtonElement>(null);
  const replacement = context?.mode === 'replacement';

  const settings: CorrectionPriceSettings = useMemo(
    () => ({
      products: inventory.products,
      priceLists: inventory.priceLists,
      invoicePriceRules: commercial.invoicePriceRules ?? [],
      repeatedProductLineBehavior: commercial.repeatedProductLineBehavior,
    }),
    [inventory.products, inventory.priceLists, commercial.invoicePriceRules, commercial.repeatedProductLineBehavior],
  );
  const methods = useMemo(
    () => correctionPaymentMethods(commercial.paymentMethods, commercial.creditSettings, replacement),
    [commercial.paymentMethods, commercial.creditSettings, replacement],
  );
  const totals = correctionTotals(state.lines, sale.invoiceDiscountPercent);
  const refundableCop = context?.refundableCop ?? 0;
  const replacementReady =
    !replacement ||
    (context !== null &&
      state.replacementConfirmed &&
      refundPlanIsValid(state.refundRows, refundableCop, commercial.paymentMethods, context.creditNoteAllowed ?? false));

  const saving = useCorrectionSave({
    sale,
    tenantId,
    expectedRevision: corrections.length,
    state,
    dispatch,
    totalCop: totals.total,
    methods,
    replacementReady,
    refundPlan: () => (replacement ? refundPlanFromRows(state.refundRows, refundableCop) : undefined),
    onSaved,
    onBusyChange,
  });

  const busy = state.saving || state.validating;

  function validate() {
    if (busy) return;
    dispatch({ type: 'validated', totalCop: totals.total });
  }

  function closeDialog() {
    if (saving.isLocked()) return;
    dispatch({ type: 'dialogClosed' });
    requestAnimationFrame(() => validateRef.current?.focus());
  }

  function onKeyDown(event: KeyboardEvent<HTMLElement>) {
    if (busy || event.repeat) return;
    if (event.key === 'F2') {
      event.preventDefault();
      validate();
      return;
    }
    const target = event.target;
    if (event.key !== 'Enter' || !(target instanceof HTMLElement) || !target.matches(walkedFields) || target.matches('textarea')) return;
    event.preventDefault();
    if (editorRef.current) focusNextField(editorRef.current, target, validateRef.current);
  }

  const replacementFlow: ReplacementFlow | null =
    replacement && context
      ? {
          context,
          rows: state.refundRows,
          onRowsChange: (rows) => dispatch({ type: 'refundRowsChanged', rows }),
          confirmed: state.replacementConfirmed,
          onConfirmedChange: (confirmed) => dispatch({ type: 'confirmationChanged', confirmed }),
          methods: commercial.paymentMethods,
        }
      : null;

  return (
    <section ref={editorRef} className={styles.editor} aria-label={texts.editorAria(sale.number)} onKeyDown={onKeyDown}>
      {context?.originalNumber ? (
        <p className={styles.notice} role="status">
          {texts.replaces(context.originalNumber)}
        </p>
      ) : null}
      {replacement ? (
        <p className={styles.notice} role="status">
          {texts.replacementNotice}
        </p>
      ) : null}
      <CorrectionContextCard sale={sale} />
      <p className={styles.intro}>{texts.intro}</p>
      <CorrectionDraftRow draft={state.draft} dispatch={dispatch} settings={settings} disabled={busy} additions={state.additions} />
      <CorrectionLinesTable lines={state.lines} saleLines={sale.lines} settings={settings} disabled={busy} dispatch={dispatch} />
      {state.error && !state.validating ? (
        <p className="commercial-error" role="alert">
          {state.error}
        </p>
      ) : null}
      <CorrectionActionBar
        lineCount={state.lines.length}
        totals={totals}
        validateDisabled={busy || state.lines.length === 0}
        validateRef={validateRef}
        onValidate={validate}
      />
      <CorrectionHistory corrections={corrections} />
      {state.validating ? (
        <CorrectionPaymentDialog
          sale={sale}
          total={totals.total}
          gross={totals.gross}
          discount={totals.discount}
          lineCount={state.lines.length}
          methods={methods}
          payments={state.payments}
          onPaymentsChange={(payments) => dispatch({ type: 'paymentsChanged', payments })}
          note={state.note}
          onNoteChange={(note) => dispatch({ type: 'noteChanged', note })}
          saving={state.saving}
          error={state.error}
          onSave={() => void saving.save()}
          onClose={closeDialog}
          protectedFlow={replacementFlow}
          protectedReady={replacementReady}
        />
      ) : null}
    </section>
  );
}
