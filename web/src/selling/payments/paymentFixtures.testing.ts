// The demo tenant's payment methods and a 50,000 sale, for the tests of the payment logic.
import { defaultCreditSettings, type CreditSettings } from '../../settings';
import { product } from '../logic/saleFixtures.testing';
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import type { PaymentContext } from './paymentDialogState';
import type { PaymentMethod } from '../../core/records/bootstrapRecords';
import { findPaymentRoles, isCreditBlocked } from './paymentRoles';
import type { SplitEditorContext } from './splitPaymentsEditor';

export const efectivo: PaymentMethod = { id: 'pm-efectivo', name: 'Efectivo', isDefault: true };
export const transferencia: PaymentMethod = { id: 'pm-transferencia', name: 'Transferencia' };
export const tarjeta: PaymentMethod = { id: 'pm-tarjeta', name: 'Tarjeta' };
export const creditoPropio: PaymentMethod = { id: 'pm-credito', name: 'Crédito propio' };
export const notaCredito: PaymentMethod = { id: 'pm-nota', name: 'Nota crédito' };
export const anticipo: PaymentMethod = { id: 'pm-anticipo', name: 'Anticipo' };
export const demoMethods = [efectivo, transferencia, tarjeta, creditoPropio, notaCredito, anticipo];

export const creditOn: CreditSettings = { ...defaultCreditSettings, enabled: true, paymentMethodId: creditoPropio.id };

export const lucia = { name: 'Lucía Restrepo', documentNumber: '43111222' };
export const consumidorFinal = { name: 'Consumidor final', documentNumber: '222222222222' };

/** One line of 50,000 without VAT. */
export const fiftyThousandLines: InvoiceCartLine[] = [
  {
    lineId: 'line-1',
    product: product({ id: 'arroz', name: 'Arroz', taxRate: 0, salePriceCop: 25_000 }),
    quantity: 2,
    unitPriceCop: 25_000,
    discountPercent: 0,
    priceListId: 'list-general',
    priceListName: 'General',
    ruleSourcePriceListId: 'list-general',
  },
];

export function paymentContext(customer = lucia, creditSettings = creditOn): PaymentContext {
  const roles = findPaymentRoles(demoMethods, creditSettings);
  return {
    lines: fiftyThousandLines,
    invoiceType: 'remittance',
    roles,
    creditSettings,
    creditBlocked: isCreditBlocked(creditSettings, roles, customer),
  };
}

export const creditNotes = [
  { id: 'nc-1', number: 'NC-1', balanceCop: 20_000 },
  { id: 'nc-2', number: 'NC-2', balanceCop: 8_000 },
];

export function editorContext(overrides: Partial<SplitEditorContext> = {}): SplitEditorContext {
  return {
    methods: demoMethods,
    creditMethodId: creditoPropio.id,
    creditBlocked: false,
    creditNotes,
    advanceMethodId: anticipo.id,
    advanceBalanceCop: 30_000,
    totalCop: 50_000,
    ...overrides,
  };
}
