import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { declareWithholdingRemittance } from './remittanceApi';

vi.mock('../../core/api/apiRequest', () => ({ apiRequest: vi.fn(), apiWrite: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));
const write = vi.mocked(apiWrite);

beforeEach(() => vi.clearAllMocks());

describe('declaring a remittance', () => {
  it('posts to the withholding with its id encoded and announces the change', async () => {
    write.mockResolvedValueOnce({ withholding: { id: 'wh/1 ?' } });
    const request = { status: 'remitted' as const, reference: 'Formulario 350' };
    await expect(declareWithholdingRemittance('wh/1 ?', request, 'tenant-1')).resolves.toEqual({ withholding: { id: 'wh/1 ?' } });
    expect(write).toHaveBeenCalledWith('POST', '/v1/purchase-withholdings/wh%2F1%20%3F/remittance', 'tenant-1', request);
    expect(publishDataChange).toHaveBeenCalledWith('tenant-1', ['purchases']);
  });

  it('announces nothing when the server refuses', async () => {
    write.mockRejectedValueOnce(new Error('Una retención remitida no se puede marcar como no remitida.'));
    await expect(declareWithholdingRemittance('wh-1', { status: 'unremitted', reference: 'Soporte 123' }, 'tenant-1')).rejects.toThrow('no remitida');
    expect(publishDataChange).not.toHaveBeenCalled();
  });
});
