import { randomUUID } from 'node:crypto';
import { nameKey } from '../inventory/catalogueLists.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { activeOptions, restoreOption, retireOption } from './settingsCatalogues.mjs';

// The tenant's own credit. Its payment method "Crédito propio" is offered while
// own credit is enabled: enabling finds, brings back or creates it, disabling
// retires it from the payment methods.

const ownCreditName = 'Crédito propio';
const termDays = [7, 15, 30, 45, 60, 90];
const flagKeys = ['enabled', 'chargeInterest', 'blockOverdueSales', 'limitActiveCreditSales'];

const isOwnCredit = (method, paymentMethodId) => method.id === paymentMethodId || nameKey(method.name.trim()) === 'credito propio';

function checkedTerms(body) {
  const settings = body ?? {};
  if (flagKeys.some((key) => typeof settings[key] !== 'boolean')) throw new HttpError(400, 'Cada opción del crédito debe estar activada o desactivada.');
  if (!termDays.includes(settings.termDays)) throw new HttpError(400, 'El plazo para pagar debe ser de 7, 15, 30, 45, 60 o 90 días.');
  const { paymentPlan, installmentCount } = settings;
  const fullPayment = paymentPlan === 'full' && installmentCount === 1;
  const installments = paymentPlan === 'installments' && Number.isInteger(installmentCount) && installmentCount >= 2 && installmentCount <= 36;
  if (!fullPayment && !installments) throw new HttpError(400, 'Un solo pago va en 1 cuota; por cuotas, de 2 a 36 cuotas.');
  const rate = settings.monthlyInterestRate;
  if (!(typeof rate === 'number' && rate >= 0 && rate <= 20)) throw new HttpError(400, 'El interés mensual debe estar entre 0 % y 20 %.');
  const max = settings.maxActiveCreditSales;
  if (!(Number.isInteger(max) && max >= 1 && max <= 5)) throw new HttpError(400, 'El máximo de facturas a crédito pendientes debe estar entre 1 y 5.');
  return {
    enabled: settings.enabled,
    termDays: settings.termDays,
    paymentPlan,
    installmentCount,
    chargeInterest: settings.chargeInterest,
    monthlyInterestRate: rate,
    blockOverdueSales: settings.blockOverdueSales,
    limitActiveCreditSales: settings.limitActiveCreditSales,
    maxActiveCreditSales: max,
  };
}

function offeredOwnCredit(tenant, paymentMethodId) {
  const active = activeOptions(tenant, 'payment-methods').find((method) => isOwnCredit(method, paymentMethodId));
  if (active) return active;
  const retired = tenant.retiredOptions['payment-methods'].find((method) => isOwnCredit(method, paymentMethodId));
  if (retired) {
    restoreOption(tenant, 'payment-methods', retired);
    return retired;
  }
  const created = { id: randomUUID(), name: ownCreditName, isDefault: false };
  activeOptions(tenant, 'payment-methods').push(created);
  return created;
}

export function saveCreditSettings(tenant, body) {
  const terms = checkedTerms(body);
  const storedId = tenant.commercial.creditSettings?.paymentMethodId;
  let paymentMethodId = storedId;
  if (terms.enabled) {
    paymentMethodId = offeredOwnCredit(tenant, storedId).id;
  } else {
    const offered = activeOptions(tenant, 'payment-methods').find((method) => isOwnCredit(method, storedId));
    if (offered) retireOption(tenant, 'payment-methods', offered);
  }
  tenant.commercial.creditSettings = { ...terms, paymentMethodId };
  return { creditSettings: structuredClone(tenant.commercial.creditSettings) };
}
