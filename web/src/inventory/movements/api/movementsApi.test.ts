import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../../core/api/apiErrors';
import { apiRequest } from '../../../core/api/apiRequest';
import { movement } from '../logic/movementFixtures.testing';
import { listInventoryMovementsInRange } from './movementsApi';

vi.mock('../../../core/api/apiRequest', () => ({ apiRequest: vi.fn() }));
const request = vi.mocked(apiRequest);

beforeEach(() => request.mockReset());

describe('listInventoryMovementsInRange', () => {
  it('asks for up to 5000 of the period', async () => {
    request.mockResolvedValueOnce({ movements: [] });
    await listInventoryMovementsInRange('exit', 'tenant-1', { from: '2025-03-01', to: '2025-03-31' });
    expect(request).toHaveBeenCalledWith('/v1/inventory/movements?limit=5000&kind=exit&from=2025-03-01&to=2025-03-31', 'tenant-1', { signal: undefined });
  });

  it('falls back to the latest 100 without dates and cuts them to the period itself', async () => {
    request.mockRejectedValueOnce(new ApiResponseError(400, 'limit')).mockResolvedValueOnce({
      movements: ['2025-04-01', '2025-03-31', '2025-03-01', '2025-02-28'].map((effectiveDate, at) => movement({ number: `ENT-${at}`, effectiveDate })),
    });
    const { movements } = await listInventoryMovementsInRange('entry', 'tenant-1', { from: '2025-03-01', to: '2025-03-31' });
    expect(request).toHaveBeenLastCalledWith('/v1/inventory/movements?limit=100&kind=entry', 'tenant-1', { signal: undefined });
    expect(movements.map((kept) => kept.effectiveDate)).toEqual(['2025-03-31', '2025-03-01']);
  });
});
