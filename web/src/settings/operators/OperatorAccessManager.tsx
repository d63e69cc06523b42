// "Accesos de operadores": the owner creates operator accounts, corrects their name and real
// e-mail and replaces forgotten passwords. Without the right to manage it shows and reads nothing.
import { AccessSummary } from './AccessSummary';
import { CreateOperatorPanel } from './CreateOperatorPanel';
import { ManageOperatorPanel } from './ManageOperatorPanel';
import { OperatorRow } from './OperatorRow';
import { accessTexts as texts } from './operatorTexts';
import { useOperatorAccess } from './useOperatorAccess';
import styles from './Operators.module.css';

export interface OperatorAccessManagerProps {
  tenantId: string;
  isActive: boolean;
  mayManage: boolean;
}

export function OperatorAccessManager({ tenantId, isActive, mayManage }: OperatorAccessManagerProps) {
  return mayManage ? <TenantOperatorAccess key={tenantId} tenantId={tenantId} isActive={isActive} /> : null;
}

function TenantOperatorAccess({ tenantId, isActive }: { tenantId: string; isActive: boolean }) {
  const access = useOperatorAccess(tenantId, isActive);
  const { operators, panel, saving } = access;
  const busy = saving !== null;
  const managed = panel.kind === 'manage' ? operators.find((account) => account.userId === panel.userId) : undefined;

  return (
    <section className={`operator-access-manager ${styles.manager}`}>
      <header className={styles.managerHeader}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h3>{texts.title}</h3>
          <p className={styles.muted}>{texts.lead}</p>
        </div>
        <span className={styles.badge}>{texts.badge}</span>
      </header>
      <AccessSummary operators={operators} />
      <div className={styles.cta}>
        <div>
          <strong>{texts.ctaTitle}</strong>
          <p className={styles.muted}>{texts.ctaLead}</p>
        </div>
        <button type="button" className="primary-button" disabled={busy} onClick={access.openCreate}>
          {texts.create}
        </button>
      </div>
      {access.loading ? <p className={styles.muted}>{texts.loading}</p> : null}
      {!access.loading && !access.loadError && operators.length === 0 ? (
        <div className={styles.empty}>
          <strong>{texts.emptyTitle}</strong>
          <p className={styles.muted}>{texts.emptyLead}</p>
        </div>
      ) : null}
      {access.loadError ? (
        <div className={styles.loadError} role="alert">
          <div>
            <strong>{texts.loadFailed}</strong>
            <p>{access.loadError}</p>
          </div>
          <button type="button" className="secondary-button" disabled={busy} onClick={access.reload}>
            {texts.reload}
          </button>
        </div>
      ) : null}
      {operators.length > 0 ? (
        <ul className={styles.rows}>
          {operators.map((account) => (
            <OperatorRow key={account.userId} account={account} disabled={busy} onManage={() => access.openManage(account)} />
          ))}
        </ul>
      ) : null}
      {panel.kind === 'create' ? (
        <CreateOperatorPanel
          form={access.createForm}
          creating={saving === 'create'}
          onChange={(changes) => access.setCreateForm((held) => ({ ...held, ...changes }))}
          onSubmit={access.submitCreate}
          onClose={access.closePanel}
        />
      ) : null}
      {managed ? (
        <ManageOperatorPanel
          account={managed}
          identity={access.identityForm}
          password={access.passwordForm}
          saving={saving}
          onIdentityChange={(changes) => access.setIdentityForm((held) => ({ ...held, ...changes }))}
          onPasswordChange={(changes) => access.setPasswordForm((held) => ({ ...held, ...changes }))}
          onSaveIdentity={() => access.submitIdentity(managed.userId)}
          onSavePassword={() => access.submitPassword(managed.userId)}
          onClose={access.closePanel}
        />
      ) : null}
      <p className={`operator-access-message ${styles.message}`} role="status">
        {access.message}
      </p>
    </section>
  );
}
