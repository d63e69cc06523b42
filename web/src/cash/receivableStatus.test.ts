// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { receivableStatus } from './receivableStatus';

describe('receivableStatus against 2024-05-10', () => {
  it.each([
    [{ balanceCop: 0, dueAt: '2024-01-01' }, 'paid'],
    [{ balanceCop: -5, dueAt: '' }, 'paid'],
    [{ balanceCop: 100, dueAt: '2024-05-10' }, 'due_soon'],
    [{ balanceCop: 100, dueAt: '2024-05-09' }, 'overdue'],
    [{ balanceCop: 100, dueAt: '2024-05-17' }, 'due_soon'],
    [{ balanceCop: 100, dueAt: '2024-05-18' }, 'current'],
    [{ balanceCop: 100, dueAt: '2024-02-30' }, 'current'],
    [{ balanceCop: 100, dueAt: '10/05/2024' }, 'current'],
    [{ balanceCop: 100, dueAt: '' }, 'current'],
  ])('%j is %s', (receivable, expected) => {
    expect(receivableStatus(receivable, '2024-05-10')).toBe(expected);
  });

  it('counts the week across a month end', () => {
    expect(receivableStatus({ balanceCop: 1, dueAt: '2024-03-05' }, '2024-02-27')).toBe('due_soon');
  });
});
