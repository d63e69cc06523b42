import type { ReactNode } from 'react';
import { Field, MoneyField } from '../../core/ui';
import type { PriceList } from '../records/product';
import type { PricingLine } from './pricingSummary';
import type { PriceListRowDraft } from './productFormDraft';
import { moneyFieldMaxLength } from './productFormDraft';
import { productCreateTexts as texts } from './productCreateTexts';
import type { RowProblems } from './productValidation';
import styles from './ProductCreateForm.module.css';

const createPriceListValue = '__create_price_list__';

interface PriceListRowProps {
  row: PriceListRowDraft;
  /** From 1. */
  position: number;
  /** The lists a row may take: every one but the default. */
  lists: PriceList[];
  /** Lists chosen in other rows, offered disabled. */
  takenIds: ReadonlySet<string>;
  loading: boolean;
  problems: RowProblems | undefined;
  profit: PricingLine | null;
  onListChange(priceListId: string): void;
  onChooseCreate(): void;
  onPriceChange(price: string): void;
  onRemove(): void;
  /** The small form for a new list, when it is open under this row. */
  newListForm: ReactNode;
}

export function PriceListRow({ row, position, lists, takenIds, loading, problems, profit, onListChange, onChooseCreate, onPriceChange, onRemove, newListForm }: PriceListRowProps) {
  return (
    <li className={styles.priceRow}>
      <div className={styles.priceRowFields}>
        <Field label={texts.rowListLabel} error={problems?.list}>
          {(control) => (
            <select
              {...control}
              value={row.priceListId}
              disabled={loading}
              onChange={(event) => (event.target.value === createPriceListValue ? onChooseCreate() : onListChange(event.target.value))}
            >
              <option value="">{texts.chooseList}</option>
              {lists.map((list) => (
                <option key={list.id} value={list.id} disabled={takenIds.has(list.id)}>
                  {list.name}
                </option>
              ))}
              <option value={createPriceListValue}>{texts.createListOption}</option>
            </select>
          )}
        </Field>
        <div className={styles.moneyBox}>
          <MoneyField
            label={texts.rowPriceLabel}
            value={row.price}
            error={problems?.price}
            maxLength={moneyFieldMaxLength}
            placeholder="0"
            onChange={(text) => onPriceChange(text)}
          />
          <span className={styles.currency} aria-hidden="true">
            $
          </span>
        </div>
        <button type="button" className={`danger-text-button ${styles.removeRow}`} aria-label={texts.removeRowLabel(position)} onClick={onRemove}>
          {texts.removeRow}
        </button>
      </div>
      {profit ? <p className={profit.negative ? `${styles.profitLine} ${styles.negative}` : styles.profitLine}>{profit.text}</p> : null}
      {newListForm}
    </li>
  );
}
