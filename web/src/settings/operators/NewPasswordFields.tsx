import { TextField } from '../../core/ui';

interface NewPasswordFieldsProps {
  labels: { passwordField: string; confirmationField: string };
  password: string;
  confirmation: string;
  onChange(changes: { password?: string; confirmation?: string }): void;
}

// A password and its confirmation, typed only: the browser may offer to make one, never to fill a saved one.
export function NewPasswordFields({ labels, password, confirmation, onChange }: NewPasswordFieldsProps) {
  return (
    <>
      <TextField
        label={labels.passwordField}
        type="password"
        value={password}
        maxLength={128}
        required
        autoComplete="new-password"
        onChange={(event) => onChange({ password: event.target.value })}
      />
      <TextField
        label={labels.confirmationField}
        type="password"
        value={confirmation}
        maxLength={128}
        required
        autoComplete="new-password"
        onChange={(event) => onChange({ confirmation: event.target.value })}
      />
    </>
  );
}
