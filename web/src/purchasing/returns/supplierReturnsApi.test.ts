import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { getSupplierPerformance } from '../performance/supplierPerformanceApi';
import type { CreateSupplierReturnRequest } from './supplierReturnRecords';
import { createSupplierReturn, listSupplierReturns } from './supplierReturnsApi';

vi.mock('../../core/api/apiRequest', () => ({ apiRequest: vi.fn(), apiWrite: vi.fn() }));
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateInventoryBootstrap: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));
const write = vi.mocked(apiWrite);
const read = vi.mocked(apiRequest);

beforeEach(() => vi.clearAllMocks());

const request: CreateSupplierReturnRequest = {
  purchaseId: 'purchase-1',
  reason: 'defective',
  returnedAt: '2025-03-10',
  lines: [{ productId: 'cafe', purchaseLineId: 'l1', quantity: 1.5 }],
  idempotencyKey: 'key-1',
};

describe('supplier-return requests', () => {
  it('a recorded return drops the cached inventory, then announces purchases, inventory and products', async () => {
    write.mockResolvedValueOnce({ supplierReturn: { id: 'return-1' } });
    await expect(createSupplierReturn(request, 'tenant-1')).resolves.toEqual({ supplierReturn: { id: 'return-1' } });
    expect(write).toHaveBeenCalledWith('POST', '/v1/supplier-returns', 'tenant-1', request);
    expect(invalidateInventoryBootstrap).toHaveBeenCalledWith('tenant-1');
    expect(publishDataChange).toHaveBeenCalledWith('tenant-1', ['purchases', 'inventory', 'products']);
  });

  it('a refused return announces nothing and keeps the cache', async () => {
    write.mockRejectedValueOnce(new ApiResponseError(409, 'Solo puedes devolver 2 de Café.'));
    await expect(createSupplierReturn(request, 'tenant-1')).rejects.toThrow('Solo puedes devolver 2 de Café.');
    expect(invalidateInventoryBootstrap).not.toHaveBeenCalled();
    expect(publishDataChange).not.toHaveBeenCalled();
  });

  it.each([
    ['the returns', () => listSupplierReturns('tenant-1'), '/v1/supplier-returns', { returns: [{ id: 'return-1' }] }, [{ id: 'return-1' }]],
    ['the performance', () => getSupplierPerformance('tenant-1'), '/v1/supplier-performance', { suppliers: [{ supplierId: 's1' }] }, [{ supplierId: 's1' }]],
  ])('reads %s and hands back its list', async (_what, call, path, answer, list) => {
    read.mockResolvedValueOnce(answer);
    await expect(call()).resolves.toEqual(list);
    expect(read).toHaveBeenCalledWith(path, 'tenant-1', expect.objectContaining({}));
  });
});
