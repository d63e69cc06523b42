// A remittance and the tenant's reference data for the tests of the correction editor: General
// and Mayorista lists, Gaseosa moving to Mayorista from 12 units, and the payment methods whose
// names give them a role.
import type { CommercialBootstrap, InventoryBootstrap, PaymentMethod } from '../../../core/records/bootstrapRecords';
import { defaultCreditSettings } from '../../../settings';
import { gaseosa, general, mayorista, priceLists, product } from '../../logic/saleFixtures.testing';
import type { Sale } from '../../records/sale';
import { saleLine, saleOf } from '../../returns/logic/returnFixtures.testing';

const arroz = product({ id: 'arroz', name: 'Arroz Diana 500 g', reference: 'ARZ-500', barcode: '7702001', salePriceCop: 2_000 });
// Both lists charge the same: a sale line at that price cannot tell which one it came from.
export const panela = product({
  id: 'panela',
  name: 'Panela 1 kg',
  reference: 'PAN-1',
  salePriceCop: 4_000,
  priceLists: [
    { priceListId: general, priceCop: 4_000 },
    { priceListId: mayorista, priceCop: 4_000 },
  ],
});

const paymentMethods: PaymentMethod[] = [
  { id: 'pm-cash', name: 'Efectivo', isDefault: true },
  { id: 'pm-transfer', name: 'Transferencia' },
  { id: 'pm-own-credit', name: 'Crédito' },
  { id: 'pm-note', name: 'Nota crédito' },
  { id: 'pm-advance', name: 'Anticipo' },
];

export function commercialWith(overrides: Partial<CommercialBootstrap> = {}): CommercialBootstrap {
  return {
    branches: [],
    sellers: [],
    paymentMethods,
    customers: [],
    billingProfile: {},
    creditSettings: { ...defaultCreditSettings, enabled: true, paymentMethodId: 'pm-own-credit' },
    invoicePriceRules: [
      { id: 'rule-12', productId: gaseosa.id, sourcePriceListId: general, targetPriceListId: mayorista, minimumQuantity: 12, active: true },
    ],
    repeatedProductLineBehavior: 'merge',
    ...overrides,
  };
}

export const inventory: InventoryBootstrap = {
  products: [gaseosa, arroz, panela],
  groups: [],
  locations: [],
  priceLists,
  costsVisible: true,
};

/** REM-000101: two Gaseosas at the General price, paid in cash. */
export function remittance(overrides: Partial<Sale> & { priceListId?: string; paymentMethodId?: string } = {}): Sale {
  return saleOf([saleLine({ productId: gaseosa.id, productName: gaseosa.name, quantity: 2, unitPriceCop: 3_000, lineTotalCop: 6_000 })], {
    sellerName: 'Camila',
    payments: [{ paymentMethodId: 'pm-cash', paymentMethodName: 'Efectivo', amountCop: 6_000, isCredit: false }],
    priceListId: general,
    paymentMethodId: 'pm-cash',
    ...overrides,
  } as Partial<Sale>);
}
