import { describe, expect, it } from 'vitest';
import { requestIdFor } from './requestIdentity';

describe('the request id of a write', () => {
  let next = 0;
  const newId = () => `id-${(next += 1)}`;

  it('stays while the content is the same and is renewed when it changes or was let go', () => {
    const first = requestIdFor(null, { lines: [{ productId: 'cafe', quantity: 3 }] }, newId);
    const retried = requestIdFor(first, { lines: [{ productId: 'cafe', quantity: 3 }] }, newId);
    const changed = requestIdFor(retried, { lines: [{ productId: 'cafe', quantity: 4 }] }, newId);
    const afterSuccess = requestIdFor(null, { lines: [{ productId: 'cafe', quantity: 4 }] }, newId);
    expect([first.id, retried.id, changed.id, afterSuccess.id]).toEqual(['id-1', 'id-1', 'id-2', 'id-3']);
  });
});
