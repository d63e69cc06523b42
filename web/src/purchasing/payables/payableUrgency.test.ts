// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { daysUntilDue, dueText, payableUrgency, shortDueDate } from './payableUrgency';

const today = '2025-03-10';

describe('urgency and due text of a payable, today 2025-03-10', () => {
  it.each([
    ['2025-03-10', 'open', 'soon', 'Vence hoy'],
    ['2025-03-09', 'open', 'overdue', 'Vencida ayer'],
    ['2025-03-01', 'open', 'overdue', 'Vencida hace 9 días'],
    ['2025-03-11', 'open', 'soon', 'Vence mañana'],
    ['2025-03-17', 'open', 'soon', 'Vence en 7 días'],
    ['2025-03-18', 'open', 'later', 'Vence en 8 días'],
    ['2025-04-20', 'overdue', 'overdue', 'Vence en 41 días'],
    ['2025-02-27', 'open', 'overdue', 'Vencida hace 11 días'],
  ])('due %s with status %s is %s and reads "%s"', (dueAt, status, urgency, text) => {
    expect(payableUrgency({ dueAt, status }, today)).toBe(urgency);
    expect(dueText(daysUntilDue(dueAt, today))).toBe(text);
  });

  it('counts calendar days across a month end and a leap day', () => {
    expect(daysUntilDue('2024-03-01', '2024-02-28')).toBe(2);
    expect(daysUntilDue('2025-01-01', '2024-12-31')).toBe(1);
  });
});

describe('short due date', () => {
  it.each([
    ['2025-03-05', '5 mar'],
    ['2025-01-01', '1 ene'],
    ['2025-12-31', '31 dic'],
  ])('%s reads "%s", read in UTC', (dueAt, text) => {
    expect(shortDueDate(dueAt)).toBe(text);
  });
});
