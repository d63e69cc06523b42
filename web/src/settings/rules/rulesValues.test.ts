// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CashRegisterSettings } from '../../core/records/cashRecords';
import { creditSettingsOf, defaultCreditSettings, type CreditSettings } from '../../core/records/settingsRecords';
import { initialBalanceFromTyped, withSalesAlwaysAllowed } from './cashRules';
import { withPaymentPlan } from './creditChoices';

describe('the credit payment plan', () => {
  const withCount = (paymentPlan: CreditSettings['paymentPlan'], installmentCount: number): CreditSettings => ({
    ...defaultCreditSettings,
    paymentPlan,
    installmentCount,
  });

  it.each([
    { case: 'instalments from a single payment ask for two', from: withCount('full', 1), plan: 'installments', count: 2 },
    { case: 'instalments keep a larger count', from: withCount('installments', 6), plan: 'installments', count: 6 },
    { case: 'a single payment is one instalment', from: withCount('installments', 6), plan: 'full', count: 1 },
  ] as const)('$case', ({ from, plan, count }) => {
    const next = withPaymentPlan(from, plan);
    expect(next).toEqual({ ...from, paymentPlan: plan, installmentCount: count });
  });

  it('a bootstrap record lacks keys only where the defaults apply', () => {
    expect(creditSettingsOf({ enabled: true, termDays: 15 })).toEqual({ ...defaultCreditSettings, enabled: true, termDays: 15 });
    expect(creditSettingsOf(null)).toEqual(defaultCreditSettings);
  });
});

describe('the cash-register values', () => {
  it('a stored record that stops sales without an open register still reads as allowing them', () => {
    const stored: CashRegisterSettings = {
      requireCashierHandoff: false,
      allowCashierOpenClose: true,
      allowCashDifference: false,
      allowSalesWithoutOpenCash: false,
    };
    expect(withSalesAlwaysAllowed(stored)).toEqual({ ...stored, allowSalesWithoutOpenCash: true });
  });

  it.each([
    { typed: '-5000', amount: 0 },
    { typed: '', amount: 0 },
    { typed: '150000', amount: 150_000 },
  ])('a balance typed as "$typed" is $amount', ({ typed, amount }) => {
    expect(initialBalanceFromTyped(typed)).toBe(amount);
  });
});
