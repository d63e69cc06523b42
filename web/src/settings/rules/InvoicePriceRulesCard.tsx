import { useId, useState, type FormEvent } from 'react';
import type { PriceList, Product } from '../../core/records/catalogRecords';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { FormMessage, type FormNotice } from '../../core/ui';
import { runAllProductsRule } from './allProductsRuleRun';
import { failureText } from './failureText';
import { PriceListSelect } from './PriceListSelect';
import {
  allProductsChoice,
  derivePriceRule,
  isCompletePriceRule,
  minimumQuantityBounds,
} from './priceRuleDerivation';
import { PriceRuleList } from './PriceRuleList';
import { priceRuleNotes } from './priceRuleNotes';
import { saveInvoicePriceRule } from './rulesRequests';
import { priceRuleTexts as texts } from './rulesTexts';
import styles from './RulesCards.module.css';
import { usePriceRuleForm } from './usePriceRuleForm';

export interface InvoicePriceRulesCardProps {
  tenantId: string;
  canManage: boolean;
  /** A load of this tenant's rules has succeeded; before it, a run would match against nothing. */
  ready: boolean;
  products: readonly Product[];
  priceLists: readonly PriceList[];
  rules: readonly InvoicePriceRule[];
  /** The page puts the answered rule in place of the one with its id, or appends it. */
  onRuleSaved(rule: InvoicePriceRule): void;
}

export function InvoicePriceRulesCard({ tenantId, canManage, ready, products, priceLists, rules, onRuleSaved }: InvoicePriceRulesCardProps) {
  const { form, minimumQuantity, chooseProduct, chooseSource, chooseTarget, typeMinimum, settleMinimum, edit, reset } = usePriceRuleForm();
  const [saving, setSaving] = useState(false);
  const minimumId = useId();
  const [message, setMessage] = useState<FormNotice | null>(null);
  const derivation = derivePriceRule(form, products, priceLists);
  const { allProducts, product, candidates, source, targets, target, eligibleProducts } = derivation;
  const notes = priceRuleNotes(derivation, products.length);
  const editable = canManage && !saving;

  async function save(rule: InvoicePriceRule): Promise<InvoicePriceRule> {
    const saved = await saveInvoicePriceRule(rule, tenantId);
    onRuleSaved(saved);
    return saved;
  }

  async function submit(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    if (!canManage || !ready || saving || !source || !target || !isCompletePriceRule(derivation)) return;
    setSaving(true);
    setMessage(null);
    if (allProducts) {
      const outcome = await runAllProductsRule({
        eligibleProducts,
        productCount: products.length,
        existingRules: rules,
        sourcePriceListId: source.id,
        targetPriceListId: target.id,
        minimumQuantity,
        save,
      });
      setMessage({ text: outcome.message, tone: outcome.completed ? 'success' : 'error' });
      if (outcome.completed) reset();
    } else if (product) {
      try {
        await save({
          active: true,
          ...(form.editingId ? { id: form.editingId } : {}),
          minimumQuantity,
          productId: product.id,
          sourcePriceListId: source.id,
          targetPriceListId: target.id,
        });
        setMessage({ text: texts.saved, tone: 'success' });
        reset();
      } catch (failure) {
        setMessage({ text: failureText(failure, texts.saveFailed), tone: 'error' });
      }
    }
    setSaving(false);
  }

  async function toggle(rule: InvoicePriceRule) {
    setSaving(true);
    setMessage(null);
    try {
      await save({ ...rule, active: !rule.active });
      setMessage({ text: rule.active ? texts.deactivated : texts.activated, tone: 'success' });
    } catch (failure) {
      setMessage({ text: failureText(failure, texts.toggleFailed), tone: 'error' });
    }
    setSaving(false);
  }

  function startEditing(rule: InvoicePriceRule) {
    edit(rule);
    setMessage(null);
  }

  const submitDisabled = !canManage || !ready || saving || !isCompletePriceRule(derivation);
  return (
    <div className={styles.card}>
      <p className={styles.muted}>{texts.intro}</p>
      <form className={`invoice-price-rule-form ${styles.priceRuleForm}`} onSubmit={(event) => void submit(event)}>
        <label className={styles.cell}>
          <span>{texts.product}</span>
          <select value={form.productId} disabled={!editable} onChange={(event) => chooseProduct(event.target.value)}>
            <option value="">{texts.chooseProduct}</option>
            <option value={allProductsChoice}>{texts.allProducts}</option>
            {products.map((item) => (
              <option key={item.id} value={item.id}>
                {item.name}
              </option>
            ))}
          </select>
        </label>
        <PriceListSelect
          label={texts.source}
          lists={candidates}
          chosen={source}
          product={product}
          emptyText={texts.noCandidates}
          disabled={candidates.length < 2}
          onChoose={chooseSource}
        />
        <div className={styles.cell}>
          <label htmlFor={minimumId}>{texts.reaches}</label>
          <span className={styles.inline}>
            <input
              id={minimumId}
              type="number"
              aria-label={texts.minimumQuantity}
              min={minimumQuantityBounds.min}
              max={minimumQuantityBounds.max}
              step={1}
              value={form.minimumText}
              onChange={(event) => typeMinimum(event.target.value)}
              onBlur={settleMinimum}
            />
            <span>{texts.unitsOrMore}</span>
          </span>
        </div>
        <PriceListSelect
          label={texts.target}
          lists={targets}
          chosen={target}
          product={product}
          emptyText={texts.noTargets}
          disabled={targets.length === 0}
          onChoose={chooseTarget}
        />
        <div className={styles.formButtons}>
          <button type="submit" className="primary-button" disabled={submitDisabled}>
            {saving ? texts.saving : form.editingId ? texts.saveChanges : texts.add}
          </button>
          {form.editingId ? (
            <button type="button" className="secondary-button" onClick={reset}>
              {texts.cancel}
            </button>
          ) : null}
        </div>
      </form>
      {notes.map((note) => (
        <p key={note} className={styles.muted} role="status">
          {note}
        </p>
      ))}
      <PriceRuleList
        rules={rules}
        products={products}
        priceLists={priceLists}
        disabled={!editable}
        onEdit={startEditing}
        onToggle={(rule) => void toggle(rule)}
      />
      <FormMessage message={message} />
    </div>
  );
}
