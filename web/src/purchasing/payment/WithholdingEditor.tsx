// The optional withholdings of a purchase: presets that do the arithmetic, special cases, and one
// row per withholding; the rules of pressing a preset are the presets' logic.
import { useState } from 'react';
import { buildSettings } from '../../core/config/buildSettings';
import { Field } from '../../core/ui/Field';
import { OutsideLink } from '../../core/ui/OutsideLink';
import { formatPurchaseCop } from '../logic/purchaseText';
import {
  applyWithholdingPreset,
  isPresetActive,
  isPresetDisabled,
  presetAmountCop,
  presetNote,
  specialWithholdingCases,
  withholdingEditorTexts,
  withholdingPresets,
  withholdingSummaryText,
  withholdingThresholdText,
  type WithholdingPreset,
} from '../logic/withholdingPresets';
import { withholdingLabel, withholdingValueCop } from '../logic/withholdings';
import type { PurchaseWithholding } from '../records/withholding';
import { withholdingTexts as texts } from './paymentTexts';
import { formatWithholdingPercentage } from './withholdingText';
import styles from './PurchasePayment.module.css';

export interface WithholdingEditorProps {
  withholdings: readonly PurchaseWithholding[];
  subtotalCop: number;
  taxCop: number;
  onChange(withholdings: PurchaseWithholding[]): void;
}

/** A rate as typed: never below 0; an empty field counts as 0. */
function typedRate(text: string): number {
  const value = Number(text);
  return text.trim() === '' || !Number.isFinite(value) ? 0 : Math.max(0, value);
}

/** ReteICA and another withholding have no national rate: the operator types it. */
function takesRate(withholding: PurchaseWithholding): boolean {
  return withholding.concept === 'reteica' || withholding.concept === 'other';
}

export function WithholdingEditor({ withholdings, subtotalCop, taxCop, onChange }: WithholdingEditorProps) {
  const [expanded, setExpanded] = useState(false);
  const [specialShown, setSpecialShown] = useState(false);
  const bases = { subtotalCop, taxCop };
  const list = [...withholdings];

  const press = (preset: WithholdingPreset) => onChange(applyWithholdingPreset(list, preset, bases));
  const change = (index: number, changes: Partial<PurchaseWithholding>) =>
    onChange(list.map((withholding, at) => (at === index ? { ...withholding, ...changes } : withholding)));

  return (
    <section className={styles.withholdings}>
      <button type="button" className={styles.toggle} aria-expanded={expanded} onClick={() => setExpanded(!expanded)}>
        <strong>{texts.heading}</strong>
        <span>{withholdingSummaryText(list)}</span>
      </button>
      {expanded ? (
        <div className={styles.withholdingBody}>
          <p>
            {texts.intro} {texts.optional}{' '}
            <OutsideLink href={buildSettings.dianWithholdingSourceUrl}>{texts.source}</OutsideLink>
          </p>
          <div className={styles.presets}>
            {withholdingPresets.map((preset) => (
              <button
                key={preset.id}
                type="button"
                className={styles.preset}
                aria-pressed={isPresetActive(list, preset)}
                disabled={isPresetDisabled(preset, taxCop)}
                onClick={() => press(preset)}
              >
                <span className={styles.presetTag}>{preset.tag}</span>
                <strong>{preset.title}</strong>
                <span>{presetNote(preset, taxCop)}</span>
                <span className={styles.presetAmount}>{formatPurchaseCop(presetAmountCop(preset, bases))}</span>
              </button>
            ))}
          </div>
          <p className={styles.threshold}>{withholdingThresholdText(subtotalCop)}</p>
          {list.length > 0 ? (
            <ul className={styles.rows}>
              {list.map((withholding, index) => {
                const label = withholdingLabel(withholding);
                return (
                  <li key={withholding.concept} className={styles.row} aria-label={label}>
                    <div>
                      <strong>{label}</strong>
                      <span>{texts.base(formatPurchaseCop(withholding.baseCop), formatWithholdingPercentage(withholding.percentage))}</span>
                    </div>
                    <span className={styles.rowAmount}>{texts.rowAmount(formatPurchaseCop(withholdingValueCop(withholding)))}</span>
                    <button
                      type="button"
                      className="secondary-button"
                      aria-label={texts.removeLabel(label)}
                      onClick={() => onChange(list.filter((_, at) => at !== index))}
                    >
                      {texts.remove}
                    </button>
                    {takesRate(withholding) ? (
                      <div className={styles.rowFields}>
                        {withholding.concept === 'other' ? (
                          <Field label={texts.nameLabel}>
                            {(control) => (
                              <input
                                {...control}
                                placeholder={texts.namePlaceholder}
                                value={withholding.customName}
                                onChange={(event) => change(index, { customName: event.target.value })}
                              />
                            )}
                          </Field>
                        ) : null}
                        <Field label={texts.rate}>
                          {(control) => (
                            <input
                              {...control}
                              aria-label={texts.rateLabel(label)}
                              type="number"
                              min={0}
                              step={0.001}
                              value={withholding.percentage === 0 ? '' : String(withholding.percentage)}
                              onChange={(event) => change(index, { percentage: typedRate(event.target.value) })}
                            />
                          )}
                        </Field>
                      </div>
                    ) : null}
                  </li>
                );
              })}
            </ul>
          ) : null}
          <button type="button" className={styles.specialToggle} aria-expanded={specialShown} onClick={() => setSpecialShown(!specialShown)}>
            {specialShown ? texts.hideSpecial : texts.showSpecial}
          </button>
          {specialShown ? (
            <div className={styles.special}>
              {specialWithholdingCases.map((preset) => (
                <button
                  key={preset.id}
                  type="button"
                  className="secondary-button"
                  aria-pressed={preset.mode === 'toggle' ? isPresetActive(list, preset) : undefined}
                  onClick={() => press(preset)}>
                  {preset.title}
                </button>
              ))}
              <p>{withholdingEditorTexts.reteicaNote}</p>
            </div>
          ) : null}
        </div>
      ) : null}
    </section>
  );
}
