import type { FormEvent } from 'react';
import { TextField } from '../../core/ui';
import type { OperatorAccount } from './operatorRecords';
import type { OperatorIdentity } from './operatorRequests';
import { NewPasswordFields } from './NewPasswordFields';
import { accessTexts, manageTexts as texts } from './operatorTexts';
import type { AccessSave, PasswordForm } from './useOperatorAccess';
import styles from './Operators.module.css';

interface ManageOperatorPanelProps {
  account: OperatorAccount;
  identity: OperatorIdentity;
  password: PasswordForm;
  saving: AccessSave | null;
  onIdentityChange(changes: Partial<OperatorIdentity>): void;
  onPasswordChange(changes: Partial<PasswordForm>): void;
  onSaveIdentity(): void;
  onSavePassword(): void;
  onClose(): void;
}

function submitted(action: () => void) {
  return (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    action();
  };
}

/** One operator's access: the name and real e-mail, and a replacement password. */
export function ManageOperatorPanel({ account, identity, password, saving, onIdentityChange, onPasswordChange, onSaveIdentity, onSavePassword, onClose }: ManageOperatorPanelProps) {
  const busy = saving !== null;
  return (
    <div className={styles.panel}>
      <div className={styles.panelHeader}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h4>{account.displayName}</h4>
        </div>
        <button type="button" className={styles.close} aria-label={texts.closeLabel} disabled={busy} onClick={onClose}>
          {accessTexts.close}
        </button>
      </div>
      <form className={styles.subform} onSubmit={submitted(onSaveIdentity)}>
        <div className={styles.fields}>
          <TextField label={accessTexts.nameField} value={identity.displayName} maxLength={120} required onChange={(event) => onIdentityChange({ displayName: event.target.value })} />
          <TextField
            label={accessTexts.emailField}
            type="email"
            value={identity.email}
            maxLength={254}
            required
            placeholder={accessTexts.emailPlaceholder}
            onChange={(event) => onIdentityChange({ email: event.target.value })}
          />
        </div>
        <p className={styles.muted}>{texts.identityLead}</p>
        <div className={styles.formButtons}>
          <button type="submit" className="primary-button" disabled={busy}>
            {saving === 'identity' ? accessTexts.saving : texts.saveIdentity}
          </button>
        </div>
      </form>
      <form className={styles.subform} onSubmit={submitted(onSavePassword)}>
        <fieldset className={styles.passwordGroup}>
          <legend>{texts.passwordGroup}</legend>
          <p className={styles.muted}>{texts.passwordLead}</p>
          <div className={styles.fields}>
            <NewPasswordFields labels={texts} password={password.password} confirmation={password.confirmation} onChange={onPasswordChange} />
          </div>
          <div className={styles.formButtons}>
            <button type="button" className="secondary-button" disabled={busy} onClick={onClose}>
              {accessTexts.cancel}
            </button>
            <button type="submit" className="primary-button" disabled={busy}>
              {saving === 'password' ? texts.savingPassword : texts.savePassword}
            </button>
          </div>
        </fieldset>
      </form>
    </div>
  );
}
