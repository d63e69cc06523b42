import { copFormatter } from './copFormat';

const digitsAndGroupPoints = /^[0-9.]+$/;
const wholePesos = /^[0-9]{1,12}$/;

/**
 * Typed pesos without their grouping points, so that a digit typed after a shown grouped amount
 * extends it. Texts that are not digits and points, or hold more than 12 digits, come back trimmed.
 */
export function normalizeMoneyInput(text: string): string {
  const trimmed = text.trim();
  if (!digitsAndGroupPoints.test(trimmed)) return trimmed;
  const digits = trimmed.replaceAll('.', '');
  return wholePesos.test(digits) ? digits : trimmed;
}

/** Whole pesos of a typed amount: 0 for an empty field, NaN for anything that is not 1 to 12 digits. */
export function parseMoneyInput(text: string): number {
  const normalized = normalizeMoneyInput(text);
  if (normalized === '') return 0;
  return wholePesos.test(normalized) ? Number(normalized) : Number.NaN;
}

/** The field's text as the operator types: a readable amount grouped es-CO, anything else as typed. */
export function formatMoneyInput(text: string): string {
  if (text.trim() === '') return '';
  const amount = parseMoneyInput(text);
  return Number.isNaN(amount) ? text : copFormatter.format(amount);
}
