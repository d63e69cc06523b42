import { useId, useMemo, useState } from 'react';
import { authorizeInitialCashBalance } from '../../cash';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import type { CashRegisterSettings, CashStatus } from '../../core/records/cashRecords';
import { initialBalanceFromTyped, initialCashRegisterSettings, startingBranchId, withSalesAlwaysAllowed } from './cashRules';
import { failureText } from './failureText';
import { RuleCheck } from './RuleCheck';
import { saveCashRegisterSettings } from './rulesRequests';
import { cashRulesTexts as texts } from './rulesTexts';
import styles from './RulesCards.module.css';
import { useBranchCashStatus } from './useBranchCashStatus';

export interface CashRegisterRulesCardProps {
  tenantId: string;
  branches: readonly CatalogOption[];
  isActive: boolean;
  /** An owner who manages the tenant: only they change the rules and the protected balance. */
  mayManage: boolean;
}

const editableRules = ['requireCashierHandoff', 'allowCashierOpenClose', 'allowCashDifference'] as const;

export function CashRegisterRulesCard({ tenantId, branches, isActive, mayManage }: CashRegisterRulesCardProps) {
  // A choice belongs to its tenant: another tenant's card starts again from its default branch.
  const [choice, setChoice] = useState({ tenantId, branchId: '' });
  const chosenBranchId = choice.tenantId === tenantId ? choice.branchId : '';
  const branchId = chosenBranchId || startingBranchId(branches);
  const [rules, setRules] = useState<CashRegisterSettings>(initialCashRegisterSettings);
  // The balance as typed; a negative entry is replaced by 0 at once.
  const [amountText, setAmountText] = useState('0');
  const amount = initialBalanceFromTyped(amountText);
  const [message, setMessage] = useState('');
  const [saving, setSaving] = useState(false);
  const branchFieldId = useId();

  const events = useMemo(
    () => ({
      onLoaded(loaded: CashStatus) {
        setRules(withSalesAlwaysAllowed(loaded.settings));
        setAmountText(String(loaded.initialBalanceCop));
        setMessage('');
      },
      onLoadFailed(failure: unknown) {
        setMessage(failureText(failure, texts.loadFailed));
      },
    }),
    [],
  );
  const { status, forChosenBranch, showStatus } = useBranchCashStatus(tenantId, branchId, isActive, events);

  async function saveRules() {
    setSaving(true);
    setMessage('');
    try {
      setRules(withSalesAlwaysAllowed(await saveCashRegisterSettings(rules, tenantId)));
      setMessage(texts.saved);
    } catch (failure) {
      setMessage(failureText(failure, texts.saveFailed));
    }
    setSaving(false);
  }

  async function authorizeBalance() {
    if (!branchId) return;
    setSaving(true);
    setMessage('');
    try {
      const answer = await forChosenBranch(() => authorizeInitialCashBalance({ amountCop: amount, branchId }, tenantId));
      if (answer.current) {
        showStatus(answer.value);
        setAmountText(String(answer.value.initialBalanceCop));
        setMessage(texts.balanceSaved);
      }
    } catch (failure) {
      setMessage(failureText(failure, texts.balanceFailed));
    }
    setSaving(false);
  }

  const configured = status?.initialBalanceConfigured === true;
  const balanceDisabled = !mayManage || saving || !status;
  return (
    <div className={`cash-settings-card ${styles.card}`}>
      <div className={styles.cardHeader}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h3>{texts.title}</h3>
        </div>
        <span className={styles.tag}>{texts.tag}</span>
      </div>
      <p className={styles.muted}>{texts.lead}</p>
      <div className={styles.settingsGrid}>
        <div className={styles.cell}>
          <label htmlFor={branchFieldId}>{texts.branch}</label>
          <select id={branchFieldId} value={branchId} onChange={(event) => setChoice({ tenantId, branchId: event.target.value })}>
            {branches.map((branch) => (
              <option key={branch.id} value={branch.id}>
                {branch.name}
              </option>
            ))}
          </select>
        </div>
        {editableRules.map((key) => (
          <RuleCheck
            key={key}
            label={texts.rules[key].label}
            note={texts.rules[key].note}
            checked={rules[key]}
            disabled={!mayManage}
            onChange={(checked) => setRules((current) => ({ ...current, [key]: checked }))}
          />
        ))}
        <RuleCheck
          label={texts.rules.allowSalesWithoutOpenCash.label}
          note={texts.rules.allowSalesWithoutOpenCash.note}
          checked
          disabled
          onChange={() => undefined}
        />
      </div>
      <div className={`cash-initial-setup ${styles.initialSetup}`} data-ready={configured}>
        <p className="page-kicker">{texts.initialKicker}</p>
        <h4>{configured ? texts.initialConfigured : texts.initialMissing}</h4>
        <p className={styles.muted}>{texts.initialLead}</p>
        <span className={styles.inline}>
          <span aria-hidden="true">$</span>
          <input
            type="number"
            min={0}
            aria-label={texts.initialAmount}
            value={amountText}
            disabled={balanceDisabled}
            onChange={(event) => setAmountText(Number(event.target.value) < 0 ? '0' : event.target.value)}
          />
          <button type="button" className="secondary-button" disabled={balanceDisabled} onClick={() => void authorizeBalance()}>
            {configured ? texts.saveBalance : texts.authorizeBalance}
          </button>
        </span>
        {mayManage ? null : <p className={styles.muted}>{texts.ownerOnly}</p>}
      </div>
      {message ? (
        <p className="settings-message" role="status">
          {message}
        </p>
      ) : null}
      <div className={styles.footer}>
        <button type="button" className="primary-button" disabled={!mayManage || saving || !status} onClick={() => void saveRules()}>
          {saving ? texts.saving : texts.save}
        </button>
      </div>
    </div>
  );
}
