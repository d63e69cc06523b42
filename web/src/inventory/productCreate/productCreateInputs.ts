import type { PageContext } from '../../core/workspace/pageContext';

export interface ProductCreateInputs {
  isPublicPreview: false;
  onGoToInventoryEntry: () => void;
  tenantId: string;
}

export function productCreateInputs(context: PageContext): ProductCreateInputs {
  return {
    isPublicPreview: false,
    onGoToInventoryEntry: () => context.openTask('entrada'),
    tenantId: context.session.tenantId,
  };
}
