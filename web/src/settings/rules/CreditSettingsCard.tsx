import { useId, useState, type ChangeEvent } from 'react';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import type { CreditSettings } from '../../core/records/settingsRecords';
import { creditTermDays, maxActiveCreditSalesChoices, withPaymentPlan } from './creditChoices';
import { failureText } from './failureText';
import { RuleCheck } from './RuleCheck';
import { saveCreditSettings } from './rulesRequests';
import { creditTexts as texts } from './rulesTexts';
import styles from './RulesCards.module.css';

export interface CreditSettingsCardProps {
  tenantId: string;
  canManage: boolean;
  /** A load of this tenant has succeeded; before it a save would switch the stored credit off. */
  ready: boolean;
  /** The edited record, held by the page (its badge reads `enabled`). */
  settings: CreditSettings;
  onChange(settings: CreditSettings): void;
  /** Own credit is a payment method: the page takes the list as it stands after a save. */
  onPaymentMethods(methods: CommercialBootstrap['paymentMethods']): void;
  /** The page's message line; an empty text clears it. */
  onMessage(text: string): void;
}

// Numbers keep what was typed, even beyond the field's limits: the server judges them.
const typedNumber = (event: ChangeEvent<HTMLInputElement>) => event.target.valueAsNumber;
const shownNumber = (value: number) => (Number.isFinite(value) ? value : '');

export function CreditSettingsCard({ tenantId, canManage, ready, settings, onChange, onPaymentMethods, onMessage }: CreditSettingsCardProps) {
  const [saving, setSaving] = useState(false);
  const ids = { term: useId(), plan: useId(), installments: useId(), interest: useId(), max: useId() };
  const fieldsDisabled = !settings.enabled || !canManage;
  const change = (patch: Partial<CreditSettings>) => onChange({ ...settings, ...patch });

  async function save() {
    setSaving(true);
    onMessage('');
    try {
      const saved = await saveCreditSettings(settings, tenantId);
      onChange(saved);
      onPaymentMethods((await loadCommercialBootstrap(tenantId)).paymentMethods);
      onMessage(saved.enabled ? texts.savedOn : texts.savedOff);
    } catch (failure) {
      onMessage(failureText(failure, texts.saveFailed));
    }
    setSaving(false);
  }

  return (
    <div className={styles.card}>
      <div className={styles.cardHeader}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h3>{texts.title}</h3>
        </div>
        <label className={styles.switch}>
          <input
            type="checkbox"
            role="switch"
            aria-label={texts.title}
            checked={settings.enabled}
            disabled={!canManage}
            onChange={(event) => change({ enabled: event.target.checked })}
          />
          <span>{settings.enabled ? texts.on : texts.off}</span>
        </label>
      </div>
      <p className={styles.muted}>{texts.lead}</p>
      <div className={styles.settingsGrid} data-faded={!settings.enabled}>
        <div className={styles.cell}>
          <label htmlFor={ids.term}>{texts.term}</label>
          <select id={ids.term} value={settings.termDays} disabled={fieldsDisabled} onChange={(event) => change({ termDays: Number(event.target.value) })}>
            {creditTermDays.map((days) => (
              <option key={days} value={days}>
                {texts.termOption(days)}
              </option>
            ))}
          </select>
        </div>
        <div className={styles.cell}>
          <label htmlFor={ids.plan}>{texts.plan}</label>
          <select
            id={ids.plan}
            value={settings.paymentPlan}
            disabled={fieldsDisabled}
            onChange={(event) => onChange(withPaymentPlan(settings, event.target.value as CreditSettings['paymentPlan']))}
          >
            <option value="full">{texts.planFull}</option>
            <option value="installments">{texts.planInstallments}</option>
          </select>
        </div>
        {settings.paymentPlan === 'installments' ? (
          <div className={styles.cell}>
            <label htmlFor={ids.installments}>{texts.installments}</label>
            <input
              id={ids.installments}
              type="number"
              min={2}
              max={36}
              step={1}
              value={shownNumber(settings.installmentCount)}
              disabled={fieldsDisabled}
              onChange={(event) => change({ installmentCount: typedNumber(event) })}
            />
          </div>
        ) : null}
        <RuleCheck
          label={texts.chargeInterest}
          note={texts.chargeInterestNote}
          checked={settings.chargeInterest}
          disabled={fieldsDisabled}
          onChange={(chargeInterest) => change({ chargeInterest })}
        />
        {settings.chargeInterest ? (
          <div className={styles.cell}>
            <label htmlFor={ids.interest}>{texts.monthlyInterest}</label>
            <span className={styles.inline}>
              <input
                id={ids.interest}
                type="number"
                min={0}
                max={20}
                step={0.1}
                value={shownNumber(settings.monthlyInterestRate)}
                disabled={fieldsDisabled}
                onChange={(event) => change({ monthlyInterestRate: typedNumber(event) })}
              />
              <span>%</span>
            </span>
          </div>
        ) : null}
        <RuleCheck
          label={texts.blockOverdue}
          note={texts.blockOverdueNote}
          checked={settings.blockOverdueSales}
          disabled={fieldsDisabled}
          onChange={(blockOverdueSales) => change({ blockOverdueSales })}
        />
        <RuleCheck
          label={texts.limitActive}
          note={texts.limitActiveNote}
          checked={settings.limitActiveCreditSales}
          disabled={fieldsDisabled}
          onChange={(limitActiveCreditSales) => change({ limitActiveCreditSales })}
        />
        <div className={styles.cell}>
          <label htmlFor={ids.max}>{texts.maxActive}</label>
          <select
            id={ids.max}
            value={settings.maxActiveCreditSales}
            disabled={fieldsDisabled || !settings.limitActiveCreditSales}
            onChange={(event) => change({ maxActiveCreditSales: Number(event.target.value) })}
          >
            {maxActiveCreditSalesChoices.map((choice) => (
              <option key={choice.value} value={choice.value}>
                {choice.label}
              </option>
            ))}
          </select>
          <span className={styles.muted}>{settings.limitActiveCreditSales ? texts.maxActiveOnNote : texts.maxActiveOffNote}</span>
        </div>
      </div>
      <div className={styles.footer}>
        <p className={styles.muted}>{settings.enabled ? texts.footerOn : texts.footerOff}</p>
        <button type="button" className="primary-button" disabled={!canManage || !ready || saving} onClick={() => void save()}>
          {saving ? texts.saving : texts.save}
        </button>
      </div>
    </div>
  );
}
