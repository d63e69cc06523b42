// The two requests of the transfers page; it has no offline path.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import type { CreateTransferRequest, InventoryTransfer } from '../logic/transferRecords';

/** The saved transfers, newest first (the server keeps the last 500). */
export async function listTransfers(tenantId: string): Promise<InventoryTransfer[]> {
  const answer = await apiRequest<{ transfers: InventoryTransfer[] }>('/v1/inventory/transfers', tenantId, {});
  return answer.transfers;
}

export async function createTransfer(request: CreateTransferRequest, tenantId: string): Promise<InventoryTransfer> {
  const answer = await apiWrite<{ transfer: InventoryTransfer }>('POST', '/v1/inventory/transfers', tenantId, request);
  return answer.transfer;
}
