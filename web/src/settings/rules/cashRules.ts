import type { CatalogOption } from '../../core/records/bootstrapRecords';
import type { CashRegisterSettings } from '../../core/records/cashRecords';

/** What the card shows before a branch's status has arrived. */
export const initialCashRegisterSettings: Readonly<CashRegisterSettings> = Object.freeze({
  requireCashierHandoff: true,
  allowCashierOpenClose: true,
  allowCashDifference: true,
  allowSalesWithoutOpenCash: true,
});

/** A closed or missing register never stops a sale, whatever a stored record says. */
export function withSalesAlwaysAllowed(settings: CashRegisterSettings): CashRegisterSettings {
  return { ...settings, allowSalesWithoutOpenCash: true };
}

/** The typed balance in pesos; a negative or unreadable entry counts as none. */
export function initialBalanceFromTyped(typed: string): number {
  const amount = Number(typed);
  return Number.isFinite(amount) && amount > 0 ? amount : 0;
}

/** The branch a screen starts on: the default one, else the first. */
export function startingBranchId(branches: readonly CatalogOption[]): string {
  return (branches.find((branch) => branch.isDefault) ?? branches[0])?.id ?? '';
}
