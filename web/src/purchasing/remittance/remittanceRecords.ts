// The owner's declaration of whether a withholding kept back from a supplier was paid over to the
// tax authority. It records a fact with its support; no amount changes.
import type { StoredPurchaseWithholding, WithholdingRemittanceStatus } from '../records/purchase';

export type { WithholdingRemittanceStatus } from '../records/purchase';

export type DeclaredRemittanceStatus = Exclude<WithholdingRemittanceStatus, 'unknown'>;

export const remittanceStatusLabels: Record<WithholdingRemittanceStatus, string> = {
  unknown: 'Sin confirmar',
  unremitted: 'No remitida',
  remitted: 'Remitida',
};

/** The body of POST /v1/purchase-withholdings/{id}/remittance; the reference goes trimmed. */
export interface WithholdingRemittanceRequest {
  status: DeclaredRemittanceStatus;
  reference: string;
}

export interface WithholdingRemittanceAnswer {
  withholding: StoredPurchaseWithholding;
}

export const remittanceReferenceLength = { min: 8, max: 200 } as const;

export function storedRemittanceStatus(withholding: StoredPurchaseWithholding): WithholdingRemittanceStatus {
  return withholding.remittanceStatus ?? 'unknown';
}

/** The statuses the owner may declare now: once remitted, a withholding never goes back. */
export function declarableStatuses(stored: WithholdingRemittanceStatus): DeclaredRemittanceStatus[] {
  return stored === 'remitted' ? ['remitted'] : ['unremitted', 'remitted'];
}

export interface RemittanceDraft {
  status: DeclaredRemittanceStatus | '';
  reference: string;
  confirmed: boolean;
}

export function canSaveRemittance(draft: RemittanceDraft, saving: boolean): boolean {
  const length = draft.reference.trim().length;
  return draft.status !== '' && length >= remittanceReferenceLength.min && length <= remittanceReferenceLength.max && draft.confirmed && !saving;
}
