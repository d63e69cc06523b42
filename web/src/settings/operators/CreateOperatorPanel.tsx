import type { FormEvent } from 'react';
import { TextField } from '../../core/ui';
import type { NewOperatorForm } from './operatorChecks';
import { NewPasswordFields } from './NewPasswordFields';
import { accessTexts, createTexts as texts } from './operatorTexts';
import styles from './Operators.module.css';

interface CreateOperatorPanelProps {
  form: NewOperatorForm;
  creating: boolean;
  onChange(changes: Partial<NewOperatorForm>): void;
  onSubmit(): void;
  onClose(): void;
}

// Lengths below their minimum are left to the section's own checks, so the owner reads why in
// Spanish; the maximum lengths stop extra characters as they are typed.
export function CreateOperatorPanel({ form, creating, onChange, onSubmit, onClose }: CreateOperatorPanelProps) {
  function submit(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    onSubmit();
  }
  return (
    <form className={styles.panel} onSubmit={submit}>
      <div className={styles.panelHeader}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h4>{texts.title}</h4>
        </div>
        <button type="button" className={styles.close} aria-label={texts.closeLabel} disabled={creating} onClick={onClose}>
          {accessTexts.close}
        </button>
      </div>
      <div className={styles.fields}>
        <TextField label={accessTexts.nameField} value={form.displayName} maxLength={120} required onChange={(event) => onChange({ displayName: event.target.value })} />
        <TextField
          label={texts.usernameField}
          value={form.username}
          maxLength={40}
          required
          autoCapitalize="none"
          autoCorrect="off"
          spellCheck={false}
          placeholder={texts.usernamePlaceholder}
          onChange={(event) => onChange({ username: event.target.value })}
        />
        <TextField
          label={accessTexts.emailField}
          type="email"
          value={form.email}
          maxLength={160}
          required
          placeholder={accessTexts.emailPlaceholder}
          onChange={(event) => onChange({ email: event.target.value })}
        />
        <NewPasswordFields labels={texts} password={form.password} confirmation={form.confirmation} onChange={onChange} />
      </div>
      <p className={styles.muted}>{texts.lead}</p>
      <div className={styles.formButtons}>
        <button type="button" className="secondary-button" disabled={creating} onClick={onClose}>
          {accessTexts.cancel}
        </button>
        <button type="submit" className="primary-button" disabled={creating}>
          {creating ? texts.submitting : texts.submit}
        </button>
      </div>
    </form>
  );
}
