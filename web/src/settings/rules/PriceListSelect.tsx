import { useId } from 'react';
import type { PriceList, Product } from '../../core/records/catalogRecords';
import { formatCop } from '../../core/money/copFormat';
import { productPriceIn } from './priceRuleDerivation';
import styles from './RulesCards.module.css';

interface PriceListSelectProps {
  label: string;
  lists: readonly PriceList[];
  chosen: PriceList | undefined;
  /** With one product chosen, each list shows that product's price in it. */
  product: Product | undefined;
  emptyText: string;
  disabled: boolean;
  onChoose(priceListId: string): void;
}

export function PriceListSelect({ label, lists, chosen, product, emptyText, disabled, onChoose }: PriceListSelectProps) {
  const id = useId();
  return (
    <div className={styles.cell}>
      <label htmlFor={id}>{label}</label>
      <select id={id} value={chosen?.id ?? ''} disabled={disabled} onChange={(event) => onChoose(event.target.value)}>
        {lists.length === 0 ? <option value="">{emptyText}</option> : null}
        {lists.map((list) => (
          <option key={list.id} value={list.id}>
            {product ? `${list.name} · ${formatCop(productPriceIn(product, list.id) ?? 0)}` : list.name}
          </option>
        ))}
      </select>
    </div>
  );
}
