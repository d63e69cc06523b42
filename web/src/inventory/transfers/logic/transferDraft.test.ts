// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { product } from '../../movements/logic/movementFixtures.testing';
import { emptyTransferDraft, isTransferReady, transferDraftReducer, transferRequestOf, type TransferDraft, type TransferDraftAction } from './transferDraft';

const cafe = product({ id: 'cafe', name: 'Café', locationStock: { a: 5 } });
const ready: TransferDraft = { ...emptyTransferDraft, originId: 'a', destinationId: 'b', lines: [{ product: cafe, quantity: 5 }], note: 'n' };

function run(draft: TransferDraft, ...actions: TransferDraftAction[]): TransferDraft {
  return actions.reduce(transferDraftReducer, draft);
}

describe('the request id of a transfer', () => {
  it('is made at the first confirmation and kept by a retry of the same content', () => {
    const first = run(ready, { type: 'confirm', newId: 'id-1' });
    const retry = run(first, { type: 'confirm', newId: 'id-2' });
    expect(retry.requestId).toBe('id-1');
    expect(transferRequestOf(retry, retry.requestId!)).toEqual({
      requestId: 'id-1',
      originId: 'a',
      destinationId: 'b',
      lines: [{ productId: 'cafe', quantity: 5 }],
      note: 'n',
    });
  });

  it.each<[string, TransferDraftAction]>([
    ['the origin', { type: 'origin', originId: 'c' }],
    ['the destination', { type: 'destination', destinationId: 'c' }],
    ['the note', { type: 'note', note: 'otra' }],
    ['the lines', { type: 'lines', lines: [] }],
  ])('is dropped, with the success text, by a change of %s', (_, change) => {
    const confirmed = { ...run(ready, { type: 'confirm', newId: 'id-1' }), success: 'Traslado TRS-000001 guardado. El inventario total no cambió.' };
    const changed = run(confirmed, change);
    expect(changed.requestId).toBeNull();
    expect(changed.success).toBeNull();
    expect(run(changed, { type: 'confirm', newId: 'id-2' }).requestId).toBe('id-2');
  });

  it('is dropped after success, which empties lines and note and keeps both locations', () => {
    const saved = run(ready, { type: 'confirm', newId: 'id-1' }, { type: 'saved', success: 'ok' });
    expect(saved).toEqual({ ...emptyTransferDraft, originId: 'a', destinationId: 'b', success: 'ok' });
  });

  it('an origin change empties the lines', () => {
    expect(run(ready, { type: 'origin', originId: 'b' }).lines).toEqual([]);
  });
});

describe('whether a transfer can be reviewed', () => {
  it.each<[string, Partial<TransferDraft>, boolean]>([
    ['lines and two locations', {}, true],
    ['no lines', { lines: [] }, false],
    ['same locations', { destinationId: 'a' }, false],
    ['no destination', { destinationId: '' }, false],
  ])('%s', (_, change, expected) => {
    expect(isTransferReady({ ...ready, ...change })).toBe(expected);
  });
});
