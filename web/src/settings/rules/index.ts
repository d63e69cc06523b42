// The rule cards of the settings page: repeated products, price rules, own credit and the cash register.
export { CashRegisterRulesCard } from './CashRegisterRulesCard';
export { CreditSettingsCard } from './CreditSettingsCard';
export { InvoicePriceRulesCard } from './InvoicePriceRulesCard';
export { RepeatedProductsChoice } from './RepeatedProductsChoice';
export { activeRulesBadge, upsertPriceRule } from './priceRuleList';
