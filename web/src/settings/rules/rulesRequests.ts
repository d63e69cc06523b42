// The saves of the selling and cash rules. None is queued offline: each must reach the server,
// which owns what the other screens obey.
import { apiWrite } from '../../core/api/apiRequest';
import { invalidateCommercialBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { CashRegisterSettings } from '../../core/records/cashRecords';
import type { CreditSettings, InvoicePriceRule, RepeatedProductLineBehavior } from '../../core/records/settingsRecords';

export async function saveInvoiceLinesBehavior(behavior: RepeatedProductLineBehavior, tenantId: string): Promise<RepeatedProductLineBehavior> {
  const answer = await apiWrite<{ behavior: RepeatedProductLineBehavior }>('PUT', '/v1/settings/invoice-lines', tenantId, { behavior });
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial']);
  return answer.behavior;
}

/** Updates the rule with the id it carries, or creates one when it carries none. */
export async function saveInvoicePriceRule(rule: InvoicePriceRule, tenantId: string): Promise<InvoicePriceRule> {
  const answer = await apiWrite<{ rule: InvoicePriceRule }>('PUT', '/v1/settings/invoice-price-rules', tenantId, rule);
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial']);
  return answer.rule;
}

/** Own credit decides whether "Cartera" is offered, so the portfolio readers hear of it too. */
export async function saveCreditSettings(settings: CreditSettings, tenantId: string): Promise<CreditSettings> {
  const answer = await apiWrite<{ creditSettings: CreditSettings }>('PUT', '/v1/settings/credit', tenantId, settings);
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial', 'portfolio']);
  return answer.creditSettings;
}

/** The rules are the tenant's, for every branch; sales are never stopped by a closed register. */
export async function saveCashRegisterSettings(settings: CashRegisterSettings, tenantId: string): Promise<CashRegisterSettings> {
  const body: CashRegisterSettings = { ...settings, allowSalesWithoutOpenCash: true };
  const answer = await apiWrite<{ settings: CashRegisterSettings }>('PUT', '/v1/settings/cash-register', tenantId, body);
  publishDataChange(tenantId, ['cash']);
  return answer.settings;
}
