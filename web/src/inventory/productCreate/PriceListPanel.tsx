import { useState } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { parseMoneyInput } from '../../core/money/moneyInput';
import { TextField } from '../../core/ui';
import type { PriceList } from '../records/product';
import { acceptedCatalogName, catalogNameMaxLength } from './catalogNames';
import { createPriceList } from './catalogRequests';
import { PriceListRow } from './PriceListRow';
import { rowProfitLine } from './pricingSummary';
import { maxPriceListRows, type PriceListRowDraft, type ProductFormDraft } from './productFormDraft';
import { productCreateTexts as texts } from './productCreateTexts';
import type { ProductProblems } from './productValidation';
import { messageOf } from './useCatalogLists';
import styles from './ProductCreateForm.module.css';

interface PriceListPanelProps {
  tenantId: string;
  draft: ProductFormDraft;
  priceLists: PriceList[];
  loading: boolean;
  problems: ProductProblems;
  message: string | null;
  onMessage(message: string | null): void;
  onAddRow(): void;
  onRowChange(rowId: number, change: Partial<PriceListRowDraft>): void;
  onRemoveRow(rowId: number): void;
  onListCreated(list: PriceList, rowId: number): void;
}

function defaultListPrice(salePrice: string): string {
  const amount = parseMoneyInput(salePrice);
  return Number.isNaN(amount) ? texts.checkPrice : formatCop(amount);
}

/** The default list's fixed row, the additional rows and the small form for a new list under one row. */
export function PriceListPanel(props: PriceListPanelProps) {
  const { tenantId, draft, priceLists, loading, problems, message, onMessage, onAddRow, onRowChange, onRemoveRow, onListCreated } = props;
  const [formRowId, setFormRowId] = useState<number | null>(null);
  const [name, setName] = useState('');
  const [saving, setSaving] = useState(false);
  const offered = priceLists.filter((list) => !list.isDefault);

  function openForm(rowId: number) {
    setFormRowId(rowId);
    setName('');
    onMessage(null);
  }

  function closeForm() {
    setFormRowId(null);
    setName('');
    onMessage(null);
  }

  async function save(rowId: number) {
    const accepted = acceptedCatalogName(name);
    if (!accepted) {
      onMessage(texts.listNameLength);
      return;
    }
    setSaving(true);
    try {
      onListCreated(await createPriceList(accepted, tenantId), rowId);
      setName('');
      setFormRowId(null);
    } catch (error) {
      onMessage(messageOf(error, texts.listSaveFailed));
    } finally {
      setSaving(false);
    }
  }

  function remove(rowId: number) {
    if (formRowId === rowId) closeForm();
    onRemoveRow(rowId);
  }

  return (
    <section className={styles.panel} aria-labelledby="product-lists-heading">
      <header className={styles.panelHeader}>
        <h3 id="product-lists-heading">{texts.listsHeading}</h3>
        <span className={styles.badge}>{texts.optionalBadge}</span>
      </header>
      <p className={styles.panelText}>{texts.listsText}</p>
      <div className={styles.defaultList}>
        <span>
          <strong>{texts.defaultListName}</strong> {texts.defaultListNote}
        </span>
        <span>{defaultListPrice(draft.salePrice)}</span>
      </div>
      {draft.priceLists.length === 0 ? (
        <p className={styles.panelText}>{texts.noRows}</p>
      ) : (
        <ol className={styles.priceRows}>
          {draft.priceLists.map((row, index) => (
            <PriceListRow
              key={row.rowId}
              row={row}
              position={index + 1}
              lists={offered}
              takenIds={new Set(draft.priceLists.filter((other) => other.rowId !== row.rowId).map((other) => other.priceListId))}
              loading={loading}
              problems={problems.rows[row.rowId]}
              profit={rowProfitLine(row, draft)}
              onListChange={(priceListId) => onRowChange(row.rowId, { priceListId })}
              onChooseCreate={() => openForm(row.rowId)}
              onPriceChange={(price) => onRowChange(row.rowId, { price })}
              onRemove={() => remove(row.rowId)}
              newListForm={
                formRowId === row.rowId ? (
                  <div className={styles.smallForm}>
                    <TextField
                      label={texts.newListLabel}
                      value={name}
                      maxLength={catalogNameMaxLength}
                      placeholder={texts.newListPlaceholder}
                      autoComplete="off"
                      autoFocus
                      onChange={(event) => setName(event.target.value)}
                    />
                    <div className={styles.smallFormActions}>
                      <button type="button" className="secondary-button" disabled={saving} onClick={() => void save(row.rowId)}>
                        {saving ? texts.saving : texts.saveList}
                      </button>
                      <button type="button" className="secondary-button" disabled={saving} onClick={closeForm}>
                        {texts.cancel}
                      </button>
                    </div>
                  </div>
                ) : null
              }
            />
          ))}
        </ol>
      )}
      <button type="button" className="secondary-button" disabled={loading || draft.priceLists.length >= maxPriceListRows} onClick={onAddRow}>
        <span aria-hidden="true">+</span> {texts.addRow}
      </button>
      {loading ? <p className={styles.panelText}>{texts.listsLoading}</p> : null}
      {message ? (
        <p className="form-message error-message" role="alert">
          {message}
        </p>
      ) : null}
    </section>
  );
}
