import { describe, expect, it } from 'vitest';
import { purchaseListPath } from './purchasesApi';

describe('the purchases list request', () => {
  it.each([
    { filters: {}, path: '/v1/purchases?limit=5000' },
    { filters: { from: '', supplierId: '', to: '' }, path: '/v1/purchases?limit=5000' },
    { filters: { to: '2026-12-31', from: '2026-12-01' }, path: '/v1/purchases?limit=5000&from=2026-12-01&to=2026-12-31' },
    {
      filters: { supplierId: 'supplier tostadores&co', to: '2026-12-31', from: '2026-12-01' },
      path: '/v1/purchases?limit=5000&from=2026-12-01&supplierId=supplier+tostadores%26co&to=2026-12-31',
    },
  ])('$filters → $path', ({ filters, path }) => {
    expect(purchaseListPath(filters)).toBe(path);
  });
});
