import { useRef, useState, type FormEvent } from 'react';
import { MoneyField, TextField } from '../../core/ui';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import { productTaxRateLabel, productTaxRates, type PriceList, type ProductGroup } from '../records/product';
import { createProduct } from './createProduct';
import { GroupPanel } from './GroupPanel';
import { PriceListPanel } from './PriceListPanel';
import { pricingSummary } from './pricingSummary';
import { productCreateTexts as texts } from './productCreateTexts';
import {
  alertInput,
  alertMaxLength,
  barcodeInput,
  createProductRequestOf,
  emptyProductDraft,
  moneyFieldMaxLength,
  type PriceListRowDraft,
  type ProductFormDraft,
} from './productFormDraft';
import { hasProblems, shownProblems, validateProductDraft } from './productValidation';
import { ProductSavedDialog } from './ProductSavedDialog';
import { messageOf, useCatalogLists } from './useCatalogLists';
import styles from './ProductCreateForm.module.css';

export interface ProductCreateFormProps {
  tenantId: string;
  /** Opens the stock entry task; without it the success dialog offers only another product. */
  onGoToInventoryEntry?: () => void;
}

/**
 * "Crear producto": a name, a sale price and a cost make a product; the rest is optional. The form
 * has no Enter handling of its own: Enter in a single-line field submits it the ordinary way.
 */
export function ProductCreateForm({ tenantId, onGoToInventoryEntry }: ProductCreateFormProps) {
  const catalog = useCatalogLists(tenantId);
  const [draft, setDraft] = useState<ProductFormDraft>(emptyProductDraft);
  const [submitted, setSubmitted] = useState(false);
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const [saved, setSaved] = useState<{ reference: string; barcode: string } | null>(null);
  // A new key remounts the panels, which closes and empties their small forms.
  const [panelsKey, setPanelsKey] = useState(0);
  const nextRowId = useRef(1);
  const savingNow = useRef(false);
  const nameField = useRef<HTMLInputElement>(null);

  const problems = validateProductDraft(draft);
  const shown = shownProblems(problems, draft, submitted);
  const summary = pricingSummary(draft);

  const change = (patch: Partial<ProductFormDraft>) => setDraft((current) => ({ ...current, ...patch }));
  const focusNameNextFrame = () => requestAnimationFrame(() => nameField.current?.focus());

  async function submit(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    setSubmitted(true);
    setFailure(null);
    if (hasProblems(problems) || savingNow.current) return;
    savingNow.current = true;
    setSaving(true);
    try {
      const { product } = await createProduct(createProductRequestOf(draft), tenantId);
      setSaved({ reference: product.reference, barcode: product.barcode });
      setDraft(emptyProductDraft);
      setSubmitted(false);
      focusNameNextFrame();
    } catch (error) {
      setFailure(messageOf(error, texts.saveFailed));
    } finally {
      savingNow.current = false;
      setSaving(false);
    }
  }

  function clear() {
    setDraft(emptyProductDraft);
    setSubmitted(false);
    setFailure(null);
    setPanelsKey((key) => key + 1);
    focusNameNextFrame();
  }

  function addRow() {
    const rowId = nextRowId.current;
    nextRowId.current += 1;
    setDraft((current) => ({ ...current, detailsOpen: true, priceLists: [...current.priceLists, { rowId, priceListId: '', price: '' }] }));
  }

  const changeRow = (rowId: number, patch: Partial<PriceListRowDraft>) =>
    setDraft((current) => ({ ...current, priceLists: current.priceLists.map((row) => (row.rowId === rowId ? { ...row, ...patch } : row)) }));

  function groupCreated(group: ProductGroup) {
    catalog.addGroup(group);
    change({ groupId: group.id, detailsOpen: true });
  }

  function listCreated(list: PriceList, rowId: number) {
    catalog.addPriceList(list);
    changeRow(rowId, { priceListId: list.id });
    change({ detailsOpen: true });
  }

  return (
    <section className={styles.page} aria-labelledby="product-create-title">
      <header className="page-header">
        <p className="page-kicker">{texts.kicker}</p>
        <h1 id="product-create-title">{texts.title}</h1>
        <p>{texts.lead}</p>
      </header>
      {catalog.loading && !catalog.message ? <ModuleLoading taskId="crear" compact /> : null}
      <form className={styles.form} noValidate onSubmit={(event) => void submit(event)}>
        {failure ? (
          <div className="form-message error-message" role="alert">
            <strong>{texts.saveFailedTitle}</strong> {failure}
          </div>
        ) : null}
        <TextField
          ref={nameField}
          label={texts.nameLabel}
          value={draft.name}
          maxLength={120}
          placeholder={texts.namePlaceholder}
          autoComplete="off"
          error={shown.name}
          onChange={(event) => change({ name: event.target.value })}
        />
        <div className={styles.prices}>
          <div className={styles.moneyBox}>
            <MoneyField
              label={texts.salePriceLabel}
              value={draft.salePrice}
              maxLength={moneyFieldMaxLength}
              placeholder="0"
              error={shown.salePrice}
              onChange={(salePrice) => change({ salePrice })}
            />
            <span className={styles.currency} aria-hidden="true">
              $
            </span>
            <label className={styles.checkbox}>
              <input type="checkbox" checked={draft.saleIncludesTax} onChange={(event) => change({ saleIncludesTax: event.target.checked })} />
              {texts.saleIncludesTax}
            </label>
          </div>
          <div className={styles.moneyBox}>
            <MoneyField
              label={texts.costLabel}
              value={draft.costPrice}
              maxLength={moneyFieldMaxLength}
              placeholder="0"
              error={shown.cost}
              onChange={(costPrice) => change({ costPrice })}
            />
            <span className={styles.currency} aria-hidden="true">
              $
            </span>
            <label className={styles.checkbox}>
              <input type="checkbox" checked={draft.costIncludesTax} onChange={(event) => change({ costIncludesTax: event.target.checked })} />
              {texts.costIncludesTax}
            </label>
          </div>
        </div>
        <fieldset className={styles.taxRates}>
          <legend>{texts.taxRateLegend}</legend>
          {productTaxRates.map((rate) => (
            <label key={rate} className={styles.radio}>
              <input type="radio" name="product-tax-rate" value={rate} checked={draft.taxRate === rate} onChange={() => change({ taxRate: rate })} />
              {productTaxRateLabel(rate)}
            </label>
          ))}
        </fieldset>
        <p className={summary.negative ? `${styles.summary} ${styles.negative}` : styles.summary}>{summary.text}</p>
        <button
          type="button"
          className={styles.detailsToggle}
          aria-expanded={draft.detailsOpen}
          onClick={() => change({ detailsOpen: !draft.detailsOpen })}
        >
          {draft.detailsOpen ? texts.hideDetails : texts.showDetails}
          <span className={draft.detailsOpen ? `${styles.chevron} ${styles.chevronOpen}` : styles.chevron} aria-hidden="true">
            ▾
          </span>
        </button>
        {draft.detailsOpen ? (
          <div className={styles.details}>
            <GroupPanel
              key={`group-${panelsKey}`}
              tenantId={tenantId}
              groups={catalog.groups}
              loading={catalog.loading}
              groupId={draft.groupId}
              onGroupChange={(groupId) => change({ groupId })}
              onGroupCreated={groupCreated}
              onMessage={catalog.setMessage}
            />
            <PriceListPanel
              key={`lists-${panelsKey}`}
              tenantId={tenantId}
              draft={draft}
              priceLists={catalog.priceLists}
              loading={catalog.loading}
              problems={shown}
              message={catalog.message}
              onMessage={catalog.setMessage}
              onAddRow={addRow}
              onRowChange={changeRow}
              onRemoveRow={(rowId) => change({ priceLists: draft.priceLists.filter((row) => row.rowId !== rowId) })}
              onListCreated={listCreated}
            />
            <div className={styles.codes}>
              <TextField
                label={texts.referenceLabel}
                value={draft.reference}
                maxLength={60}
                placeholder={texts.referencePlaceholder}
                autoComplete="off"
                hint={texts.referenceHelp}
                onChange={(event) => change({ reference: event.target.value })}
              />
              <TextField
                label={texts.barcodeLabel}
                value={draft.barcode}
                inputMode="numeric"
                placeholder={texts.barcodePlaceholder}
                autoComplete="off"
                hint={shown.barcode ? undefined : texts.barcodeHelp}
                error={shown.barcode}
                onChange={(event) => change({ barcode: barcodeInput(event.target.value) })}
              />
              <TextField
                label={texts.alertLabel}
                value={draft.lowStockThreshold}
                inputMode="numeric"
                maxLength={alertMaxLength}
                autoComplete="off"
                error={shown.alert}
                onChange={(event) => change({ lowStockThreshold: alertInput(event.target.value) })}
              />
            </div>
          </div>
        ) : null}
        <div className={styles.actions}>
          <button type="submit" className="primary-button" disabled={hasProblems(problems) || saving}>
            {saving ? texts.saving : texts.save}
          </button>
          <button type="button" className="secondary-button" disabled={saving} onClick={clear}>
            {texts.clear}
          </button>
        </div>
      </form>
      {saved ? (
        <ProductSavedDialog
          reference={saved.reference}
          barcode={saved.barcode}
          onCreateAnother={() => {
            setSaved(null);
            focusNameNextFrame();
          }}
          onGoToInventoryEntry={
            onGoToInventoryEntry
              ? () => {
                  setSaved(null);
                  onGoToInventoryEntry();
                }
              : undefined
          }
        />
      ) : null}
    </section>
  );
}
