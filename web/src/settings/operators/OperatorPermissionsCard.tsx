// "Permisos": which tasks the operators may open and what the sales reports show them. Edits stay
// in the card until their own save; a failed save keeps them so the owner can press save again.
import { useState } from 'react';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import { saveOperatorModules } from '../../core/workspace/operatorModules';
import { failureText } from '../rules/failureText';
import { BranchAssignment } from './BranchAssignment';
import { showsBranchAssignment } from './branchPairs';
import { moduleSwitches } from './moduleSwitches';
import type { ReportPermissions } from './operatorRecords';
import { saveReportPermissions } from './operatorRequests';
import { permissionsTexts as texts, reportSwitchTexts } from './operatorTexts';
import { SwitchRow } from './SwitchRow';
import { usePermissionsLoad } from './usePermissionsLoad';
import styles from './Operators.module.css';

export interface OperatorPermissionsCardProps {
  tenantId: string;
  branches: readonly CatalogOption[];
  isActive: boolean;
}

const reportSwitches = ['operatorsCanViewTeamSales', 'operatorsCanViewOtherBranches'] as const;

export function OperatorPermissionsCard({ tenantId, branches, isActive }: OperatorPermissionsCardProps) {
  const load = usePermissionsLoad(tenantId, isActive);
  const { permissions, setPermissions, reportMessage, setReportMessage, modules, setModules, modulesMessage, setModulesMessage } = load;
  const [savingModules, setSavingModules] = useState(false);
  const [savingPermissions, setSavingPermissions] = useState(false);

  if (!permissions && !modules) {
    return (
      <div className={`settings-card ${styles.card}`}>
        <p className={styles.muted} role="status">
          {reportMessage || texts.loading}
        </p>
        {reportMessage ? (
          <button type="button" className="secondary-button" onClick={load.reload}>
            {texts.retry}
          </button>
        ) : null}
      </div>
    );
  }

  async function saveModules() {
    if (!modules) return;
    setSavingModules(true);
    try {
      setModules(await saveOperatorModules(tenantId, modules));
      publishDataChange(tenantId, ['operator-modules']);
      setModulesMessage(texts.modulesSaved);
    } catch {
      setModulesMessage(texts.modulesSaveFailed);
    }
    setSavingModules(false);
  }

  async function savePermissions() {
    if (!permissions) return;
    setSavingPermissions(true);
    try {
      setPermissions(await saveReportPermissions(permissions, tenantId));
      setReportMessage(texts.permissionsSaved);
    } catch (failure) {
      setReportMessage(failureText(failure, texts.permissionsSaveFailed));
    }
    setSavingPermissions(false);
  }

  const editPermissions = (changes: Partial<ReportPermissions>) => setPermissions((held) => (held ? { ...held, ...changes } : held));

  return (
    <div className={`settings-card operator-permissions-card ${styles.card}`}>
      <div>
        <h3>{texts.title}</h3>
        <p className={styles.muted}>{texts.lead}</p>
      </div>
      {modules ? (
        <div className={styles.switches}>
          {moduleSwitches.map(({ key, label, detail }) => (
            <SwitchRow
              key={key}
              label={label}
              detail={detail}
              checked={modules[key]}
              disabled={savingModules}
              onChange={(checked) => setModules((held) => (held ? { ...held, [key]: checked } : held))}
            />
          ))}
        </div>
      ) : (
        <p className={styles.muted} role="status">
          {modulesMessage || texts.modulesLoading}
        </p>
      )}
      {modules && modulesMessage ? (
        <p className="settings-message" role="status">
          {modulesMessage}
        </p>
      ) : null}
      <div className={styles.actions}>
        {!modules && modulesMessage ? (
          <button type="button" className="secondary-button" onClick={load.reload}>
            {texts.retryModules}
          </button>
        ) : null}
        <button type="button" className="primary-button" disabled={savingModules || !modules} onClick={() => void saveModules()}>
          {savingModules ? texts.saving : texts.saveModules}
        </button>
      </div>

      <div>
        <h3>{texts.reportsTitle}</h3>
        <p className={styles.muted}>{texts.reportsLead}</p>
      </div>
      {permissions ? (
        <div className={styles.switches}>
          {reportSwitches.map((key) => (
            <SwitchRow
              key={key}
              label={reportSwitchTexts[key].label}
              detail={reportSwitchTexts[key].detail}
              checked={permissions[key]}
              disabled={savingPermissions}
              onChange={(checked) => editPermissions({ [key]: checked })}
            />
          ))}
          {showsBranchAssignment(permissions) ? (
            <BranchAssignment
              operators={load.operators}
              branches={branches}
              pairs={permissions.branches}
              disabled={savingPermissions}
              onChange={(pairs) => editPermissions({ branches: pairs })}
            />
          ) : null}
        </div>
      ) : (
        <p className={styles.muted} role="status">
          {reportMessage || texts.reportsLoading}
        </p>
      )}
      <p className={styles.muted}>{texts.suppliers}</p>
      {permissions && reportMessage ? (
        <p className="settings-message" role="status">
          {reportMessage}
        </p>
      ) : null}
      <div className={styles.actions}>
        {!permissions && reportMessage ? (
          <button type="button" className="secondary-button" onClick={load.reload}>
            {texts.retry}
          </button>
        ) : null}
        <button type="button" className="primary-button" disabled={savingPermissions || !permissions} onClick={() => void savePermissions()}>
          {savingPermissions ? texts.saving : texts.savePermissions}
        </button>
      </div>
    </div>
  );
}
