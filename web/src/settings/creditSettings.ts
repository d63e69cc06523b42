// The business's own credit ("Crédito propio") and the rules a credit sale obeys.

export interface CreditSettings {
  enabled: boolean;
  /** The payment method that stands for own credit, as the server sets it. */
  paymentMethodId?: string;
  /** Days until a credit sale falls due: 7, 15, 30, 45, 60 or 90. */
  termDays: number;
  paymentPlan: 'full' | 'installments';
  /** 1 with "full"; 2 to 36 with "installments". */
  installmentCount: number;
  chargeInterest: boolean;
  /** Percent per month, 0 to 20. */
  monthlyInterestRate: number;
  /** A customer with overdue invoices gets no further credit. */
  blockOverdueSales: boolean;
  limitActiveCreditSales: boolean;
  /** 1 to 5 pending credit invoices per customer, used only with the limit on. */
  maxActiveCreditSales: number;
}

/** What applies wherever the commercial bootstrap carries no credit settings. */
export const defaultCreditSettings: Readonly<CreditSettings> = Object.freeze({
  enabled: false,
  termDays: 30,
  paymentPlan: 'full',
  installmentCount: 1,
  chargeInterest: false,
  monthlyInterestRate: 0,
  blockOverdueSales: true,
  limitActiveCreditSales: false,
  maxActiveCreditSales: 2,
});

/** The bootstrap's settings when it carries an object, else the defaults. */
export function creditSettingsOf(value: unknown): CreditSettings {
  return value !== null && typeof value === 'object' ? (value as CreditSettings) : { ...defaultCreditSettings };
}
