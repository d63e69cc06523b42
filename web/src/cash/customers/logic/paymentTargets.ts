import type { Receivable } from '../../receivableRecord';

/** An imported document of the legacy data: it has no sale. */
export function isLegacyReceivable(receivable: Pick<Receivable, 'saleId'>): boolean {
  return !receivable.saleId;
}

/** Oldest first by issue time; receivables issued at the same instant by id. */
export function orderOldestFirst(receivables: readonly Receivable[]): Receivable[] {
  return [...receivables].sort((a, b) => Date.parse(a.issuedAt) - Date.parse(b.issuedAt) || a.id.localeCompare(b.id));
}

/**
 * Where a payment goes: the selected receivable alone, or with none selected every receivable of
 * the kind the operator clicked (imported documents or Tendral invoices), oldest first.
 */
export function paymentTargets(ordered: readonly Receivable[], selectedId: string | null, historical: boolean): Receivable[] {
  if (selectedId !== null) return ordered.filter((receivable) => receivable.id === selectedId);
  return ordered.filter((receivable) => isLegacyReceivable(receivable) === historical);
}

export function totalBalance(receivables: readonly Receivable[]): number {
  return receivables.reduce((total, receivable) => total + receivable.balanceCop, 0);
}

export interface AllocationPreviewRow {
  receivable: Receivable;
  appliedCop: number;
}

/** How the amount spreads over the targets, oldest first; targets it does not reach are left out. */
export function allocationPreview(targets: readonly Receivable[], amountCop: number): AllocationPreviewRow[] {
  let remaining = Math.max(0, amountCop);
  const rows: AllocationPreviewRow[] = [];
  for (const receivable of targets) {
    const appliedCop = Math.min(receivable.balanceCop, remaining);
    remaining -= appliedCop;
    if (appliedCop > 0) rows.push({ receivable, appliedCop });
  }
  return rows;
}
