// What the access section does: its one open panel, its forms, its saves and its message line.
// Passwords live only in these form fields; each is emptied as soon as it is no longer needed.
import { useState } from 'react';
import { failureText } from '../rules/failureText';
import { checkNewOperator, checkOperatorIdentity, newPasswordProblem, type NewOperatorForm } from './operatorChecks';
import { withCreatedOperator, withUpdatedOperator } from './operatorList';
import type { OperatorAccount } from './operatorRecords';
import { createOperator, resetOperatorPassword, updateOperatorIdentity, type OperatorIdentity } from './operatorRequests';
import { createTexts, manageTexts, operatorCheckTexts } from './operatorTexts';
import { useOperatorList } from './useOperatorList';

export type AccessPanel = { kind: 'none' } | { kind: 'create' } | { kind: 'manage'; userId: string };
export type AccessSave = 'create' | 'identity' | 'password';

export interface PasswordForm {
  password: string;
  confirmation: string;
}

const emptyCreateForm: NewOperatorForm = { displayName: '', username: '', email: '', password: '', confirmation: '' };
const emptyIdentityForm: OperatorIdentity = { displayName: '', email: '' };
const emptyPasswordForm: PasswordForm = { password: '', confirmation: '' };

export function useOperatorAccess(tenantId: string, isActive: boolean) {
  const list = useOperatorList(tenantId, isActive);
  const [panel, setPanel] = useState<AccessPanel>({ kind: 'none' });
  const [createForm, setCreateForm] = useState(emptyCreateForm);
  const [identityForm, setIdentityForm] = useState(emptyIdentityForm);
  const [passwordForm, setPasswordForm] = useState(emptyPasswordForm);
  const [message, setMessage] = useState('');
  const [saving, setSaving] = useState<AccessSave | null>(null);

  function emptyForms() {
    setCreateForm(emptyCreateForm);
    setIdentityForm(emptyIdentityForm);
    setPasswordForm(emptyPasswordForm);
  }

  function openCreate() {
    emptyForms();
    setMessage('');
    setPanel({ kind: 'create' });
  }

  function openManage(account: OperatorAccount) {
    emptyForms();
    // A temporary alias is not offered as the real e-mail: the owner must type one.
    setIdentityForm({ displayName: account.displayName, email: account.hasRecoveryEmail ? account.email : '' });
    setPanel({ kind: 'manage', userId: account.userId });
  }

  function closePanel() {
    emptyForms();
    setMessage('');
    setPanel({ kind: 'none' });
  }

  /** Runs one save of the section; its success closes the panel and empties every field. */
  async function runSave(save: AccessSave, send: () => Promise<string>, failed: string) {
    setSaving(save);
    setMessage('');
    try {
      const done = await send();
      emptyForms();
      setPanel({ kind: 'none' });
      setMessage(done);
    } catch (failure) {
      setMessage(failureText(failure, failed));
    }
    setSaving(null);
  }

  function submitCreate() {
    const checked = checkNewOperator(createForm);
    if (checked.problem !== undefined) return setMessage(checked.problem);
    void runSave(
      'create',
      async () => {
        const created = await createOperator(checked.body, tenantId);
        list.setOperators((held) => withCreatedOperator(held, created));
        return createTexts.created(created.displayName);
      },
      createTexts.failed,
    );
  }

  function submitIdentity(userId: string) {
    const checked = checkOperatorIdentity(identityForm);
    if (checked.problem !== undefined) return setMessage(checked.problem);
    void runSave(
      'identity',
      async () => {
        const updated = await updateOperatorIdentity(userId, checked.body, tenantId);
        list.setOperators((held) => withUpdatedOperator(held, updated));
        return manageTexts.identitySaved(updated.displayName);
      },
      manageTexts.identityFailed,
    );
  }

  function submitPassword(userId: string) {
    const problem = newPasswordProblem(passwordForm.password, passwordForm.confirmation, operatorCheckTexts.passwordsDiffer);
    if (problem) return setMessage(problem);
    void runSave(
      'password',
      async () => {
        const updated = await resetOperatorPassword(userId, passwordForm.password, tenantId);
        list.setOperators((held) => withUpdatedOperator(held, updated));
        return manageTexts.passwordSaved(updated.displayName);
      },
      manageTexts.passwordFailed,
    );
  }

  return {
    ...list,
    panel,
    createForm,
    setCreateForm,
    identityForm,
    setIdentityForm,
    passwordForm,
    setPasswordForm,
    message,
    saving,
    openCreate,
    openManage,
    closePanel,
    submitCreate,
    submitIdentity,
    submitPassword,
  };
}
