import { HttpError } from '../../http/httpIo.mjs';

// The tenant's cash-register rules, which every branch's status reports and the
// openings and closings obey. A sale is never stopped by the register, so that
// flag is always stored on.

const ruleKeys = ['requireCashierHandoff', 'allowCashierOpenClose', 'allowCashDifference'];

export function saveCashRules(tenant, body) {
  if (ruleKeys.some((key) => typeof body?.[key] !== 'boolean')) throw new HttpError(400, 'Cada regla de caja debe estar activada o desactivada.');
  tenant.cashSettings = {
    requireCashierHandoff: body.requireCashierHandoff,
    allowCashierOpenClose: body.allowCashierOpenClose,
    allowCashDifference: body.allowCashDifference,
    allowSalesWithoutOpenCash: true,
  };
  return { settings: structuredClone(tenant.cashSettings) };
}
