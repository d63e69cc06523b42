// What the correction editor holds while the operator works: the lines, the draft line, and what
// the last review collects (payments, note, refund rows, confirmation), with the request id that a
// retry of unchanged content must carry again.
import type { PriceList, Product } from '../../../inventory';
import type { Sale } from '../../records/sale';
import type { CorrectionContext, CorrectionPayment } from '../api/correctionRecords';
import {
  addCorrectionDraft,
  correctionLinesAreValid,
  linesFromSale,
  pricingFromList,
  type CorrectionLine,
  type CorrectionPriceSettings,
} from '../logic/correctionLines';
import { correctionTexts } from '../logic/correctionTexts';
import { nextRequestId } from '../logic/correctionRequestId';
import { refundRowsFor, type RefundRow } from '../refund/refundPlan';
import { correctionEditorTexts as texts } from './correctionEditorTexts';

export interface DraftLineState {
  searchText: string;
  productId: string | null;
  /** The list the operator chose; volume rules start from it. */
  ruleSourceListId: string;
  /** The list whose price the draft carries: a rule's target, else the rule-source list. */
  effectiveListId: string;
  quantityText: string;
  unitPriceCop: number;
  discountPercent: number;
  activeIndex: number;
}

export interface CorrectionEditorState {
  lines: CorrectionLine[];
  payments: CorrectionPayment[];
  note: string;
  refundRows: RefundRow[];
  replacementConfirmed: boolean;
  draft: DraftLineState;
  validating: boolean;
  saving: boolean;
  error: string;
  requestId: string | null;
  /** Counts the draft lines added, so that the view can give the focus back to the search. */
  additions: number;
}

export type CorrectionEditorAction =
  | { type: 'searchTyped'; text: string }
  | { type: 'searchCleared' }
  | { type: 'activeMoved'; delta: 1 | -1; resultCount: number }
  | { type: 'productChosen'; product: Product; settings: CorrectionPriceSettings }
  | { type: 'draftListChosen'; listId: string; settings: CorrectionPriceSettings }
  | { type: 'draftQuantityTyped'; text: string; settings: CorrectionPriceSettings }
  | { type: 'draftPriceTyped'; unitPriceCop: number }
  | { type: 'draftDiscountTyped'; discountPercent: number }
  | { type: 'draftAdded'; settings: CorrectionPriceSettings }
  | { type: 'linesChanged'; lines: CorrectionLine[] }
  | { type: 'messageShown'; message: string }
  | { type: 'validated'; totalCop: number }
  | { type: 'dialogClosed' }
  | { type: 'paymentsChanged'; payments: CorrectionPayment[] }
  | { type: 'noteChanged'; note: string }
  | { type: 'refundRowsChanged'; rows: RefundRow[] }
  | { type: 'confirmationChanged'; confirmed: boolean }
  | { type: 'saveStarted'; requestId: string }
  | { type: 'saveFailed'; message: string }
  | { type: 'saveSucceeded' };

function draftStartList(sale: Sale, priceLists: readonly PriceList[]): string {
  return sale.priceListId || priceLists.find((list) => list.isDefault)?.id || '';
}

function emptyDraft(ruleSourceListId: string): DraftLineState {
  return {
    searchText: '',
    productId: null,
    ruleSourceListId,
    effectiveListId: ruleSourceListId,
    quantityText: '1',
    unitPriceCop: 0,
    discountPercent: 0,
    activeIndex: 0,
  };
}

function paymentsOf(sale: Sale): CorrectionPayment[] {
  if (sale.payments.length === 0) return [{ paymentMethodId: sale.paymentMethodId ?? '', amountCop: sale.totalCop, destination: '', reference: '' }];
  return sale.payments.map(({ paymentMethodId, amountCop, destination, reference }) => ({
    paymentMethodId,
    amountCop,
    ...(destination === undefined ? {} : { destination }),
    ...(reference === undefined ? {} : { reference }),
  }));
}

export function initialCorrectionEditorState(
  sale: Sale,
  context: CorrectionContext | null,
  products: readonly Product[],
  priceLists: readonly PriceList[],
): CorrectionEditorState {
  return {
    lines: linesFromSale(sale.lines, products),
    payments: paymentsOf(sale),
    note: '',
    refundRows: refundRowsFor(context?.refundableCop ?? 0),
    replacementConfirmed: false,
    draft: emptyDraft(draftStartList(sale, priceLists)),
    validating: false,
    saving: false,
    error: '',
    requestId: null,
    additions: 0,
  };
}

function productOf(draft: DraftLineState, settings: CorrectionPriceSettings): Product | undefined {
  return draft.productId === null ? undefined : settings.products.find((product) => product.id === draft.productId);
}

/** The draft list and price after the list or the quantity moved, as the volume rules say. */
function repriced(draft: DraftLineState, product: Product, settings: CorrectionPriceSettings): DraftLineState {
  const { priceListId, unitPriceCop } = pricingFromList(product, draft.ruleSourceListId, Number(draft.quantityText), settings);
  return { ...draft, effectiveListId: priceListId, unitPriceCop };
}

/** A change of what is sold or how it is paid: the confirmation no longer covers it and a new id is due. */
function changed(state: CorrectionEditorState): CorrectionEditorState {
  return { ...state, replacementConfirmed: false, requestId: nextRequestId(state.requestId, 'changed') };
}

function draftReducer(state: CorrectionEditorState, action: CorrectionEditorAction): CorrectionEditorState {
  const { draft } = state;
  switch (action.type) {
    case 'searchTyped':
      return { ...state, draft: { ...draft, searchText: action.text, productId: null, activeIndex: 0 } };
    case 'searchCleared':
      return { ...state, draft: { ...draft, searchText: '', activeIndex: 0 } };
    case 'activeMoved': {
      const last = Math.max(0, action.resultCount - 1);
      return { ...state, draft: { ...draft, activeIndex: Math.min(last, Math.max(0, draft.activeIndex + action.delta)) } };
    }
    case 'productChosen': {
      const chosen = { ...draft, productId: action.product.id, searchText: action.product.name };
      return { ...state, error: '', draft: repriced(chosen, action.product, action.settings) };
    }
    case 'draftListChosen': {
      const product = productOf(draft, action.settings);
      return product ? { ...state, draft: repriced({ ...draft, ruleSourceListId: action.listId }, product, action.settings) } : state;
    }
    case 'draftQuantityTyped': {
      const typed = { ...draft, quantityText: action.text };
      const product = productOf(draft, action.settings);
      if (!product) return { ...state, draft: typed };
      // A typed price survives a quantity that moves no rule.
      const moved = repriced(typed, product, action.settings);
      return { ...state, draft: moved.effectiveListId === draft.effectiveListId ? typed : moved };
    }
    case 'draftPriceTyped':
      return { ...state, draft: { ...draft, unitPriceCop: action.unitPriceCop } };
    case 'draftDiscountTyped':
      return { ...state, draft: { ...draft, discountPercent: action.discountPercent } };
    case 'draftAdded': {
      const product = productOf(draft, action.settings);
      const result = addCorrectionDraft(
        state.lines,
        {
          product,
          quantityText: draft.quantityText,
          ruleSourcePriceListId: draft.ruleSourceListId,
          unitPriceCop: draft.unitPriceCop,
          discountPercent: draft.discountPercent,
        },
        action.settings,
      );
      if (!result.ok) return { ...state, error: result.message };
      return { ...changed(state), lines: result.lines, error: '', draft: emptyDraft(draft.ruleSourceListId), additions: state.additions + 1 };
    }
    default:
      return state;
  }
}

export function correctionEditorReducer(state: CorrectionEditorState, action: CorrectionEditorAction): CorrectionEditorState {
  switch (action.type) {
    case 'linesChanged':
      return { ...changed(state), lines: action.lines };
    case 'messageShown':
      return { ...state, error: action.message };
    case 'validated': {
      if (!correctionLinesAreValid(state.lines)) return { ...state, error: correctionTexts.linesRefused };
      const [single] = state.payments;
      const adjust = state.payments.length === 1 && single !== undefined && single.amountCop !== action.totalCop;
      return {
        ...state,
        error: '',
        validating: true,
        payments: adjust ? [{ ...single, amountCop: action.totalCop }] : state.payments,
        requestId: adjust ? nextRequestId(state.requestId, 'changed') : state.requestId,
      };
    }
    case 'dialogClosed':
      return { ...state, validating: false, error: '' };
    case 'paymentsChanged':
      return { ...changed(state), payments: action.payments };
    case 'noteChanged':
      return { ...state, note: action.note, requestId: nextRequestId(state.requestId, 'changed') };
    case 'refundRowsChanged':
      return { ...state, refundRows: action.rows, requestId: nextRequestId(state.requestId, 'changed') };
    case 'confirmationChanged':
      return { ...state, replacementConfirmed: action.confirmed };
    case 'saveStarted':
      return { ...state, error: '', saving: true, requestId: action.requestId };
    case 'saveFailed':
      return { ...state, saving: false, error: action.message || texts.saveFailed, requestId: nextRequestId(state.requestId, 'failed') };
    case 'saveSucceeded':
      return { ...state, saving: false, validating: false, requestId: nextRequestId(state.requestId, 'saved') };
    default:
      return draftReducer(state, action);
  }
}
