// The tenant's selling rules as the commercial bootstrap carries them. They live in core because
// the workspace shell reads the credit switch; the settings folder re-exports them as its own.

/** The business's own credit ("Crédito propio") and the rules a credit sale obeys. */
export interface CreditSettings {
  enabled: boolean;
  /** The payment method that stands for own credit, as the server sets it; sent back unchanged. */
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

/** The bootstrap's settings laid over the defaults; anything but an object gives the defaults. */
export function creditSettingsOf(value: unknown): CreditSettings {
  const given = value !== null && typeof value === 'object' ? (value as Partial<CreditSettings>) : {};
  return { ...defaultCreditSettings, ...given };
}

/**
 * How adding a product already on a sale is handled: "merge" (the normal value) adds its units to
 * that line and never puts the product on the invoice under a second list; "separate" makes a new line.
 */
export type RepeatedProductLineBehavior = 'merge' | 'separate';

/** A volume rule: one line of the product holding minimumQuantity units or more on the source list switches to the target list. */
export interface InvoicePriceRule {
  /** Absent in a request that creates the rule. */
  id?: string;
  productId: string;
  sourcePriceListId: string;
  targetPriceListId: string;
  /** Whole units, 1 to 1,000,000. */
  minimumQuantity: number;
  /** Paused rules are kept but never apply. */
  active: boolean;
}
