// What the settings page holds of the tenant, and how the two bootstraps fill it.
import { billingProfileDefaults, withBillingProfileDefaults, type BillingProfile } from '../../core/records/billingProfile';
import type { CatalogKind, CatalogOption, CommercialBootstrap, InventoryBootstrap } from '../../core/records/bootstrapRecords';
import type { PriceList, Product } from '../../core/records/catalogRecords';
import { creditSettingsOf, defaultCreditSettings, type CreditSettings, type InvoicePriceRule, type RepeatedProductLineBehavior } from '../../core/records/settingsRecords';

export interface SettingsData {
  profile: BillingProfile;
  catalogs: Record<CatalogKind, CatalogOption[]>;
  products: Product[];
  priceLists: PriceList[];
  creditSettings: CreditSettings;
  priceRules: InvoicePriceRule[];
  repeatedLinesBehavior: RepeatedProductLineBehavior;
}

/** What the sections show before any load, and after a failed first one. */
export const initialSettingsData: SettingsData = {
  profile: { ...billingProfileDefaults },
  catalogs: { branches: [], locations: [], sellers: [], 'payment-methods': [] },
  products: [],
  priceLists: [],
  creditSettings: { ...defaultCreditSettings },
  priceRules: [],
  repeatedLinesBehavior: 'merge',
};

export function settingsDataFrom(commercial: CommercialBootstrap, inventory: InventoryBootstrap): SettingsData {
  return {
    profile: withBillingProfileDefaults(commercial.billingProfile),
    catalogs: {
      branches: commercial.branches ?? [],
      locations: inventory.locations ?? [],
      sellers: commercial.sellers ?? [],
      'payment-methods': commercial.paymentMethods ?? [],
    },
    products: inventory.products ?? [],
    priceLists: inventory.priceLists ?? [],
    creditSettings: creditSettingsOf(commercial.creditSettings),
    priceRules: commercial.invoicePriceRules ?? [],
    repeatedLinesBehavior: commercial.repeatedProductLineBehavior === 'separate' ? 'separate' : 'merge',
  };
}

// Shown here but never edited: the server writes them from the selected DIAN resolution.
const numberingFields = [
  'electronicPrefix',
  'invoiceResolutionNumber',
  'invoiceAuthorizationDate',
  'invoiceAuthorizationFrom',
  'invoiceAuthorizationTo',
  'invoiceRangeFrom',
  'invoiceRangeTo',
] as const satisfies readonly (keyof BillingProfile)[];

/** The held profile with the numbering the server now holds; the operator's unsaved edits stay. */
export function withNumberingOf(held: BillingProfile, commercial: CommercialBootstrap): BillingProfile {
  const stored = withBillingProfileDefaults(commercial.billingProfile);
  const numbering = Object.fromEntries(numberingFields.map((field) => [field, stored[field]]));
  return { ...held, ...numbering };
}

/** The commercial bootstrap's list of a kind; locations come from the inventory one. */
export function commercialListOf(kind: Exclude<CatalogKind, 'locations'>, commercial: CommercialBootstrap): CatalogOption[] {
  if (kind === 'branches') return commercial.branches ?? [];
  if (kind === 'sellers') return commercial.sellers ?? [];
  return commercial.paymentMethods ?? [];
}
