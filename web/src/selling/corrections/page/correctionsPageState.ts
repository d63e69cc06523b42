// The state of the invoice management page and how each event changes it. The page does not listen
// to data changes: after the load its lists change only through its own saves and voids.
import type { CommercialBootstrap, InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import type { Sale } from '../../records/sale';
import type { CorrectionContext, SaleCancellation, SaleCancellationEntry, SaleCorrection } from '../api/correctionRecords';
import { correctionsPageTexts as texts } from './correctionsPageTexts';
import type { DocumentAction } from './documentPanel';

export interface CorrectionsPageState {
  sales: Sale[];
  openSale: Sale | null;
  context: CorrectionContext | null;
  corrections: SaleCorrection[];
  commercial: CommercialBootstrap | null;
  inventory: InventoryBootstrap | null;
  cancellations: SaleCancellationEntry[];
  searchText: string;
  loading: boolean;
  opening: boolean;
  /** A correction or a void is saving. */
  busy: boolean;
  error: string;
  success: string;
  action: DocumentAction;
  documentToShow: Sale | null;
}

export const initialCorrectionsPageState: CorrectionsPageState = {
  sales: [],
  openSale: null,
  context: null,
  corrections: [],
  commercial: null,
  inventory: null,
  cancellations: [],
  searchText: '',
  loading: false,
  opening: false,
  busy: false,
  error: '',
  success: '',
  action: 'modify',
  documentToShow: null,
};

export type CorrectionsPageEvent =
  | { type: 'loadStarted' }
  | {
      type: 'loaded';
      sales: Sale[];
      commercial: CommercialBootstrap;
      inventory: InventoryBootstrap;
      cancellations: SaleCancellationEntry[];
    }
  | { type: 'loadFailed'; message: string }
  | { type: 'searchTyped'; text: string }
  | { type: 'failed'; message: string }
  | { type: 'openingStarted' }
  | { type: 'opened'; sale: Sale; corrections: SaleCorrection[]; context: CorrectionContext | null }
  | { type: 'openingEnded' }
  | { type: 'left' }
  | { type: 'actionChosen'; action: DocumentAction }
  | { type: 'busyChanged'; busy: boolean }
  | { type: 'documentShown'; sale: Sale | null }
  | { type: 'correctionSaved'; sale: Sale }
  | { type: 'historyReloaded'; saleId: string; corrections: SaleCorrection[]; context: CorrectionContext | null }
  | { type: 'historyReloadFailed'; saleId: string }
  | { type: 'voided'; cancellation: SaleCancellation };

const cancelled = (sale: Sale): Sale => ({ ...sale, status: 'cancelled' });

function afterCorrection(state: CorrectionsPageState, saved: Sale): CorrectionsPageState {
  const former = state.openSale;
  if (!former) return state;
  const replaced = saved.id !== former.id;
  const sales = replaced
    ? [saved, ...state.sales.map((sale) => (sale.id === former.id ? cancelled(sale) : sale))]
    : state.sales.map((sale) => (sale.id === saved.id ? saved : sale));
  return {
    ...state,
    sales,
    openSale: saved,
    documentToShow: saved,
    success: replaced ? texts.replacedSuccess(former.number, saved.number) : texts.updatedSuccess(saved.number),
    error: '',
  };
}

function afterVoid(state: CorrectionsPageState, cancellation: SaleCancellation): CorrectionsPageState {
  const sale = state.openSale;
  if (!sale) return state;
  const entry: SaleCancellationEntry = {
    sale_id: sale.id,
    internal_note: cancellation.internalNote,
    created_at: cancellation.createdAt,
    created_by: cancellation.createdBy,
    refund_methods: cancellation.refundMethods,
  };
  return {
    ...state,
    cancellations: [...state.cancellations, entry],
    sales: state.sales.map((listed) => (listed.id === sale.id ? cancelled(listed) : listed)),
    openSale: cancelled(sale),
    success: texts.voidSuccess(sale.number, cancellation.creditNoteNumber),
    error: '',
  };
}

export function correctionsPageReducer(state: CorrectionsPageState, event: CorrectionsPageEvent): CorrectionsPageState {
  switch (event.type) {
    case 'loadStarted':
      return { ...state, loading: true, error: '' };
    case 'loaded':
      return {
        ...state,
        loading: false,
        sales: event.sales,
        commercial: event.commercial,
        inventory: event.inventory,
        cancellations: event.cancellations,
      };
    case 'loadFailed':
      return { ...state, loading: false, error: event.message };
    case 'searchTyped':
      return { ...state, searchText: event.text };
    case 'failed':
      return { ...state, error: event.message };
    case 'openingStarted':
      return { ...state, opening: true, error: '', success: '' };
    case 'opened':
      return { ...state, openSale: event.sale, corrections: event.corrections, context: event.context, action: 'modify' };
    case 'openingEnded':
      return { ...state, opening: false };
    case 'left':
      return { ...state, openSale: null, context: null, corrections: [], error: '', success: '' };
    case 'actionChosen':
      return { ...state, action: event.action };
    case 'busyChanged':
      return { ...state, busy: event.busy };
    case 'documentShown':
      return { ...state, documentToShow: event.sale };
    case 'correctionSaved':
      return afterCorrection(state, event.sale);
    case 'historyReloaded':
      // The operator may have left the sale while the history was on its way.
      if (state.openSale?.id !== event.saleId) return state;
      return { ...state, corrections: event.corrections, context: event.context };
    case 'historyReloadFailed':
      if (state.openSale?.id !== event.saleId) return state;
      return { ...state, error: texts.historyReloadFailed };
    case 'voided':
      return afterVoid(state, event.cancellation);
  }
}
