import { describe, expect, it } from 'vitest';
import { journalRow } from './fakeHostedJournal.testing';
import { journalTotals } from './journalTotals';
import { pendingSaveFor, saveSignature } from './pendingSave';

describe('journalTotals', () => {
  it('sums live cash entries by kind; notes and voided entries add nothing', () => {
    const entries = [
      journalRow('a', { kind: 'cash_expense', amount_cop: 5_000, voided_at: '2026-12-16T15:00:00Z' }),
      journalRow('b', { kind: 'cash_expense', amount_cop: 3_000 }),
      journalRow('c', { kind: 'other_income', amount_cop: 2_000 }),
      journalRow('d', { kind: 'note', amount_cop: 0 }),
      // The database may hand numeric columns over as text.
      journalRow('e', { kind: 'other_income', amount_cop: '1500' as unknown as number }),
    ];
    expect(journalTotals(entries)).toEqual({ other_income: 3_500, cash_expense: 3_000 });
    expect(journalTotals([])).toEqual({ other_income: 0, cash_expense: 0 });
  });
});

describe('pending save', () => {
  const ids = () => {
    let next = 0;
    return () => `id-${++next}`;
  };

  it('resends the id while kind, trimmed concept and amount stay; any change takes a new one', () => {
    const newId = ids();
    const first = pendingSaveFor(null, saveSignature('cash_expense', 'Transporte', 5_000), newId);
    expect(first).toEqual({ signature: '["cash_expense","Transporte",5000]', id: 'id-1' });
    expect(pendingSaveFor(first, saveSignature('cash_expense', '  Transporte ', 5_000), newId).id).toBe('id-1');
    expect(pendingSaveFor(first, saveSignature('cash_expense', 'Transporte', 6_000), newId).id).toBe('id-2');
    expect(pendingSaveFor(first, saveSignature('other_income', 'Transporte', 5_000), newId).id).toBe('id-3');
    expect(pendingSaveFor(first, saveSignature('cash_expense', 'Taxi', 5_000), newId).id).toBe('id-4');
  });

  it('signs a note with amount 0 whatever was typed', () => {
    expect(saveSignature('note', 'Llamar al proveedor', 7_000)).toBe('["note","Llamar al proveedor",0]');
  });

  it('makes version-4 UUIDs by default', () => {
    expect(pendingSaveFor(null, 'x').id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });
});
