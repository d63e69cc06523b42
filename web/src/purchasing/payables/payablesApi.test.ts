import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { reserveFinancialIntent } from '../../core/financialIntent/financialIntent';
import type { CreateSupplierPaymentRequest } from './payableRecords';
import { createSupplierPayment, listSupplierPayments, supplierPaymentsQuery } from './payablesApi';

vi.mock('../../core/api/apiRequest', () => ({ apiRequest: vi.fn(), apiWrite: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));
vi.mock('../../core/financialIntent/financialIntent', () => ({ reserveFinancialIntent: vi.fn() }));
const write = vi.mocked(apiWrite);
const acknowledge = vi.fn();

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(reserveFinancialIntent).mockResolvedValue({ id: 'stored-id', acknowledge });
});

const request: CreateSupplierPaymentRequest = {
  supplierId: 'supplier-andes',
  valueCop: 20_000,
  applications: [{ payableId: 'payable-1', amountCop: 20_000 }],
  paymentMethodId: 'method-transfer',
  paidAt: '2025-03-10',
  idempotencyKey: 'page-key',
};
const { idempotencyKey: _pageKey, ...content } = request;

describe('the payments query', () => {
  it.each([
    [{}, ''],
    [{ from: '', supplierId: '' }, ''],
    [{ to: '2025-03-31', supplierId: 's 1', paymentMethodId: 'm&1', from: '2025-03-01' }, '?from=2025-03-01&paymentMethodId=m%261&supplierId=s+1&to=2025-03-31'],
    [{ supplierId: 'supplier-andes' }, '?supplierId=supplier-andes'],
  ])('%j gives "%s"', (filters, query) => {
    expect(supplierPaymentsQuery(filters)).toBe(query);
  });

  it('asks for the list with it', async () => {
    vi.mocked(apiRequest).mockResolvedValueOnce({ payments: [], summary: {} });
    await listSupplierPayments('tenant-1', { to: '2025-03-31' });
    expect(apiRequest).toHaveBeenCalledWith('/v1/supplier-payments?to=2025-03-31', 'tenant-1', {});
  });
});

describe('a supplier payment', () => {
  it('goes out under the stored request id, acknowledged and announced after the answer', async () => {
    write.mockResolvedValueOnce({ payment: { id: 'payment-1' } });
    await expect(createSupplierPayment(request, 'tenant-1')).resolves.toEqual({ payment: { id: 'payment-1' } });
    expect(reserveFinancialIntent).toHaveBeenCalledWith('supplier-payment', 'tenant-1', content, 'page-key');
    expect(write).toHaveBeenCalledWith('POST', '/v1/supplier-payments', 'tenant-1', { ...content, idempotencyKey: 'stored-id' });
    expect(acknowledge).toHaveBeenCalledTimes(1);
    expect(publishDataChange).toHaveBeenCalledWith('tenant-1', ['purchases']);
  });

  it('keeps the request id and announces nothing when the server refuses or no answer comes', async () => {
    write.mockRejectedValueOnce(new ApiResponseError(409, 'El valor supera el saldo pendiente de la factura EA-0087.'));
    await expect(createSupplierPayment(request, 'tenant-1')).rejects.toThrow('El valor supera el saldo pendiente de la factura EA-0087.');
    write.mockRejectedValueOnce(new TypeError('Failed to fetch'));
    await expect(createSupplierPayment(request, 'tenant-1')).rejects.toThrow();
    expect(acknowledge).not.toHaveBeenCalled();
    expect(publishDataChange).not.toHaveBeenCalled();
  });
});
