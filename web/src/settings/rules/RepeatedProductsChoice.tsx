import { useState } from 'react';
import type { RepeatedProductLineBehavior } from '../../core/records/settingsRecords';
import { repeatedProductLineChoices } from './repeatedProductLineChoices';
import { failureText } from './failureText';
import { saveInvoiceLinesBehavior } from './rulesRequests';
import { repeatedProductsTexts as texts } from './rulesTexts';
import styles from './RulesCards.module.css';

export interface RepeatedProductsChoiceProps {
  tenantId: string;
  canManage: boolean;
  /** A load of this tenant has succeeded; before it the shown value is only the default. */
  ready: boolean;
  value: RepeatedProductLineBehavior;
  onChange(value: RepeatedProductLineBehavior): void;
  /** The page's message line; an empty text clears it. */
  onMessage(text: string): void;
}

export function RepeatedProductsChoice({ tenantId, canManage, ready, value, onChange, onMessage }: RepeatedProductsChoiceProps) {
  const [saving, setSaving] = useState(false);

  async function save() {
    setSaving(true);
    onMessage('');
    try {
      onChange(await saveInvoiceLinesBehavior(value, tenantId));
      onMessage(texts.saved);
    } catch (failure) {
      onMessage(failureText(failure, texts.saveFailed));
    }
    setSaving(false);
  }

  return (
    <div className={styles.card}>
      <fieldset className={styles.choices} disabled={!canManage || saving}>
        <legend>{texts.legend}</legend>
        {repeatedProductLineChoices.map((choice) => (
          <label key={choice.value} className={styles.choice} data-checked={choice.value === value}>
            <input
              type="radio"
              name="repeated-product-line-behavior"
              value={choice.value}
              checked={choice.value === value}
              onChange={() => onChange(choice.value)}
            />
            <span>
              <strong>{choice.label}</strong>
              <span className={styles.muted}>{choice.explanation}</span>
            </span>
          </label>
        ))}
      </fieldset>
      <div className={styles.footer}>
        <button type="button" className="primary-button" disabled={!canManage || !ready || saving} onClick={() => void save()}>
          {saving ? texts.saving : texts.save}
        </button>
      </div>
    </div>
  );
}
