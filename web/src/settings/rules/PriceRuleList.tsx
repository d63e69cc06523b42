import type { PriceList, Product } from '../../core/records/catalogRecords';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { describePriceRule } from './priceRuleList';
import { priceRuleTexts as texts } from './rulesTexts';
import styles from './RulesCards.module.css';

interface PriceRuleListProps {
  rules: readonly InvoicePriceRule[];
  products: readonly Product[];
  priceLists: readonly PriceList[];
  disabled: boolean;
  onEdit(rule: InvoicePriceRule): void;
  onToggle(rule: InvoicePriceRule): void;
}

export function PriceRuleList({ rules, products, priceLists, disabled, onEdit, onToggle }: PriceRuleListProps) {
  if (rules.length === 0) return <p className={styles.muted}>{texts.empty}</p>;
  return (
    <ul className={styles.ruleList}>
      {rules.map((rule, position) => {
        const { productName, condition } = describePriceRule(rule, products, priceLists);
        return (
          <li key={rule.id ?? position} className={styles.rule} data-active={rule.active}>
            <span className={styles.ruleText}>
              <strong>{productName}</strong>
              <span>{condition}</span>
            </span>
            <span className={styles.ruleState}>{rule.active ? texts.active : texts.paused}</span>
            <span className={styles.ruleButtons}>
              <button type="button" className="secondary-button" disabled={disabled} onClick={() => onEdit(rule)}>
                {texts.edit}
              </button>
              <button type="button" className="secondary-button" disabled={disabled} onClick={() => onToggle(rule)}>
                {rule.active ? texts.deactivate : texts.activate}
              </button>
            </span>
          </li>
        );
      })}
    </ul>
  );
}
