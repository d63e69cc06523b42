import type { CreditSettings } from '../../core/records/settingsRecords';

/** The terms the business may give, in days. */
export const creditTermDays = [7, 15, 30, 45, 60, 90] as const;

/** How many pending credit invoices a customer may hold, as the choice reads. */
export const maxActiveCreditSalesChoices = [
  { value: 1, label: '1 · Bloquear después del primer crédito' },
  { value: 2, label: '2 · Permitir hasta dos créditos' },
  { value: 3, label: '3 facturas pendientes' },
  { value: 4, label: '4 facturas pendientes' },
  { value: 5, label: '5 facturas pendientes' },
] as const;

/**
 * A single payment is one instalment; switching to instalments asks for at least two, keeping a
 * larger count already typed.
 */
export function withPaymentPlan(settings: CreditSettings, plan: CreditSettings['paymentPlan']): CreditSettings {
  return plan === 'full'
    ? { ...settings, paymentPlan: 'full', installmentCount: 1 }
    : { ...settings, paymentPlan: 'installments', installmentCount: Math.max(2, settings.installmentCount) };
}
