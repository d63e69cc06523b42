import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import { apiWrite } from '../../core/api/apiRequest';
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { newSupplierRequest } from '../records/supplier';
import type { CreatePurchaseRequest } from '../records/purchase';
import { createPurchase, createSupplier } from './purchasingApi';

vi.mock('../../core/api/apiRequest', () => ({ apiRequest: vi.fn(), apiWrite: vi.fn() }));
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateInventoryBootstrap: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));
const write = vi.mocked(apiWrite);

beforeEach(() => vi.clearAllMocks());

const request = { supplierId: 'supplier-tostadores', idempotencyKey: 'key-1' } as CreatePurchaseRequest;

describe('purchasing writes', () => {
  it('announces a saved purchase after dropping the cached inventory', async () => {
    write.mockResolvedValueOnce({ purchase: { id: 'purchase-1' } });
    await expect(createPurchase(request, 'tenant-1')).resolves.toEqual({ purchase: { id: 'purchase-1' } });
    expect(write).toHaveBeenCalledWith('POST', '/v1/purchases', 'tenant-1', request);
    expect(invalidateInventoryBootstrap).toHaveBeenCalledWith('tenant-1');
    expect(publishDataChange).toHaveBeenCalledWith('tenant-1', ['purchases', 'inventory', 'products']);
  });

  it('announces a created supplier', async () => {
    write.mockResolvedValueOnce({ supplier: { id: 'supplier-1' } });
    await createSupplier(newSupplierRequest(), 'tenant-1');
    expect(write).toHaveBeenCalledWith('POST', '/v1/suppliers', 'tenant-1', newSupplierRequest());
    expect(publishDataChange).toHaveBeenCalledWith('tenant-1', ['purchases']);
  });

  it('announces nothing when a write is refused', async () => {
    write.mockRejectedValue(new ApiResponseError(409, 'PURCHASE_ALREADY_EXISTS'));
    await expect(createPurchase(request, 'tenant-1')).rejects.toThrow('PURCHASE_ALREADY_EXISTS');
    await expect(createSupplier(newSupplierRequest(), 'tenant-1')).rejects.toThrow();
    expect(invalidateInventoryBootstrap).not.toHaveBeenCalled();
    expect(publishDataChange).not.toHaveBeenCalled();
  });
});
