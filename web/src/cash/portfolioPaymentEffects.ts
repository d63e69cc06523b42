import { invalidateCommercialBootstrap } from '../core/api/bootstrapCaches';
import { publishDataChange } from '../core/bus/dataChangeBus';
import { loadPortfolio } from '../core/offline/cachedReads';
import type { Portfolio } from './customers/portfolioRecords';

/** A confirmed payment changes balances, the customers' figures and the cash: every reader reloads. */
export function announcePortfolioPayment(tenantId: string): void {
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['cash', 'commercial', 'portfolio']);
}

/** The portfolio after a payment, or none when it cannot be read (the payment stands anyway). */
export function loadPortfolioAfterPayment(tenantId: string): Promise<Portfolio | undefined> {
  return loadPortfolio<Portfolio>(tenantId).catch(() => undefined);
}

/** The upper-case code a refusal of the hosted service carries in its message, among the known ones. */
export function refusalCode(message: string | undefined, known: Iterable<string>): string | undefined {
  const words = new Set(message?.match(/[A-Z][A-Z0-9_]+/g) ?? []);
  for (const code of known) if (words.has(code)) return code;
  return undefined;
}
