// Reading and saving the corrections of a remittance. A correction moves stock, cash, receivables
// and advances together, so it is never queued offline: the server has to check them all at once.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import { isOfflineDesktop } from '../../../core/desktop/desktopBridge';
import type { Sale } from '../../records/sale';
import { salePath } from './salePath';
import type { CorrectionContext, SaleCorrection, SaleCorrectionRequest } from './correctionRecords';

const correctionOfflineMessage = 'Conéctate para modificar esta remisión y comprobar inventario y caja.';

export function listSaleCorrections(
  saleId: string,
  tenantId: string,
): Promise<{ corrections: SaleCorrection[]; context: CorrectionContext }> {
  return apiRequest(`${salePath(saleId)}/corrections`, tenantId, {});
}

export async function saveSaleCorrection(saleId: string, request: SaleCorrectionRequest, tenantId: string): Promise<{ sale: Sale }> {
  if (isOfflineDesktop()) throw new Error(correctionOfflineMessage);
  const answer = await apiWrite<{ sale: Sale }>('POST', `${salePath(saleId)}/corrections`, tenantId, request);
  invalidateCommercialBootstrap(tenantId);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['cash', 'sales', 'commercial', 'inventory', 'products', 'portfolio', 'advances']);
  return answer;
}
