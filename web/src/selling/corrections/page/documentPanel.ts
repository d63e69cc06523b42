import type { Sale } from '../../records/sale';
import type { CorrectionContext, SaleCancellationEntry } from '../api/correctionRecords';
import { correctionsPageTexts as texts } from './correctionsPageTexts';

export type DocumentAction = 'modify' | 'cancel';

/** The one panel shown under the document bar. */
export type DocumentPanelKind = 'electronic' | 'voided' | 'void' | 'protected' | 'editor' | 'none';

export function cancellationOf(sale: Sale, cancellations: readonly SaleCancellationEntry[]): SaleCancellationEntry | undefined {
  return cancellations.find((entry) => entry.sale_id === sale.id);
}

// A sale in the status "cancelled" is voided even without a void record: the original that a
// replacement left behind has none, and must never be offered a change again.
function isVoided(sale: Sale, cancellations: readonly SaleCancellationEntry[]): boolean {
  return sale.status === 'cancelled' || cancellationOf(sale, cancellations) !== undefined;
}

/** The void status of the document bar, or null while the document still offers its actions. */
export function voidStatusText(sale: Sale, cancellations: readonly SaleCancellationEntry[]): string | null {
  if (sale.status === 'cancelled') return texts.voided;
  return cancellationOf(sale, cancellations) ? texts.historicalVoidStatus : null;
}

export interface DocumentPanelInput {
  sale: Sale;
  cancellations: readonly SaleCancellationEntry[];
  context: CorrectionContext | null;
  action: DocumentAction;
  commercialLoaded: boolean;
  inventoryLoaded: boolean;
}

/** The first panel that applies to the open document. */
export function documentPanelKind({ sale, cancellations, context, action, commercialLoaded, inventoryLoaded }: DocumentPanelInput): DocumentPanelKind {
  if (sale.documentType === 'electronic') return 'electronic';
  if (isVoided(sale, cancellations)) return 'voided';
  if (action === 'cancel' && commercialLoaded) return 'void';
  if (context?.mode === 'protected' || context?.mode === 'fiscal') return 'protected';
  if (commercialLoaded && inventoryLoaded) return 'editor';
  return 'none';
}
