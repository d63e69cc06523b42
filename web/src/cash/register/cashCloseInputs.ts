import type { PageContext } from '../../core/workspace/pageContext';

export interface CashCloseInputs {
  isActive: boolean;
  onOpenInvoice: () => void;
  tenantId: string;
}

export function cashCloseInputs(context: PageContext): CashCloseInputs {
  return {
    isActive: context.isActive,
    onOpenInvoice: () => context.activateTask('facturacion'),
    tenantId: context.session.tenantId,
  };
}
