import type { ComponentType } from 'react';
import type { Customer } from '../customerRecord';

/**
 * The customer dialog the advances page opens. Selling owns it and itself uses this subsystem's
 * customer operations, so the workspace hands it in rather than this folder importing selling.
 */
export interface AdvanceCustomerDialogProps {
  customers: readonly Customer[];
  tenantId: string;
  legacyInvoicing: boolean;
  onCreated(customer: Customer): void;
  onSelect(customer: Customer): void;
  onClose(): void;
}

export type AdvanceCustomerDialog = ComponentType<AdvanceCustomerDialogProps>;
