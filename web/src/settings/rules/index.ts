// The rule cards of the settings page: repeated products, price rules, own credit and the cash register.
export { CashRegisterRulesCard, type CashRegisterRulesCardProps } from './CashRegisterRulesCard';
export { CreditSettingsCard, type CreditSettingsCardProps } from './CreditSettingsCard';
export { InvoicePriceRulesCard, type InvoicePriceRulesCardProps } from './InvoicePriceRulesCard';
export { RepeatedProductsChoice, type RepeatedProductsChoiceProps } from './RepeatedProductsChoice';
export { activeRulesBadge, upsertPriceRule } from './priceRuleList';
