import { describe, expect, it, vi } from 'vitest';
import { journalRow, setFakeHostedJournal } from './fakeHostedJournal.testing';
import { readShiftJournal } from './readShiftJournal';

vi.mock('../../../core/api/hostedClient', () => import('./fakeHostedJournal.testing'));

// Many entries stored in the same instant: only the id keeps their order from page to page.
function sessionEntries(count: number, sessionId = 'session-1') {
  return Array.from({ length: count }, (_, index) =>
    journalRow(`e-${String(count - index).padStart(4, '0')}`, { session_id: sessionId, created_at: '2026-12-16T14:00:00.000Z' }),
  );
}

describe('readShiftJournal', () => {
  it('reads 450 entries in pages of 200, 200 and 50, ordered by created_at then id, for this tenant and session only', async () => {
    const journal = setFakeHostedJournal([
      ...sessionEntries(450),
      ...sessionEntries(3, 'session-2'),
      journalRow('other-tenant', { tenant_id: 'tenant-other' }),
    ])!;
    const signal = new AbortController().signal;
    const entries = await readShiftJournal('tenant-demo', 'session-1', signal);

    expect(journal.reads.map((read) => read.range)).toEqual([
      [0, 199],
      [200, 399],
      [400, 599],
    ]);
    for (const read of journal.reads) {
      expect(read).toMatchObject({ filters: { tenant_id: 'tenant-demo', session_id: 'session-1' }, order: ['created_at.asc', 'id.asc'] });
      expect(read.signal).toBe(signal);
    }
    expect(entries).toHaveLength(450);
    expect(new Set(entries.map((entry) => entry.id)).size).toBe(450);
    expect(entries[0]!.id).toBe('e-0001');
    expect(entries.at(-1)!.id).toBe('e-0450');
    expect(Object.keys(entries[0]!).sort()).toEqual(['amount_cop', 'concept', 'created_at', 'id', 'is_portfolio_void', 'kind', 'voided_at']);
  });

  it('reads one more page after a full one, which comes back empty', async () => {
    const journal = setFakeHostedJournal(sessionEntries(200))!;
    await expect(readShiftJournal('tenant-demo', 'session-1', new AbortController().signal)).resolves.toHaveLength(200);
    expect(journal.reads.map((read) => read.range[0])).toEqual([0, 200]);
  });

  it.each([
    ['without the hosted client', null, null, 'Conéctate para consultar las anotaciones guardadas.'],
    [
      'when a later page fails',
      sessionEntries(250),
      200,
      'No pudimos cargar las anotaciones. Puedes seguir facturando; reintenta antes de revisar el cierre.',
    ],
  ])('fails %s', async (_case, rows, failingOffset, message) => {
    const journal = setFakeHostedJournal(rows);
    if (journal) journal.failingOffset = failingOffset;
    await expect(readShiftJournal('tenant-demo', 'session-1', new AbortController().signal)).rejects.toThrow(message);
  });
});
