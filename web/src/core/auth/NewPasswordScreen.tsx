import type { SupabaseClient } from '@supabase/supabase-js';
import { useState, type FormEvent } from 'react';
import { errorFor, type FieldProblem } from '../ui/fieldProblem';
import { FormMessage } from '../ui/FormMessage';
import { TextField } from '../ui/TextField';
import { AuthLayout, PanelHead } from './AuthLayout';
import { authTexts } from './authTexts';
import { addressWithoutRecovery } from './gateState';
import { recoveryRail } from './signInRail';

type NewPasswordProblem = FieldProblem<'password' | 'confirmation'>;

/** The first problem of a new recovery password and the field it belongs to, or null. */
export function newPasswordProblem(password: string, confirmation: string): NewPasswordProblem | null {
  if (password.length < 6) return { field: 'password', text: authTexts.newPasswordTooShort };
  if (password !== confirmation) return { field: 'confirmation', text: authTexts.passwordsDiffer };
  return null;
}

interface NewPasswordScreenProps {
  client: SupabaseClient | null;
  /** Signs out with the scope given and shows the sign-in. */
  onFinished(scope: 'global' | 'local'): Promise<void>;
}

export function NewPasswordScreen({ client, onFinished }: NewPasswordScreenProps) {
  const [password, setPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [shown, setShown] = useState(false);
  const [busy, setBusy] = useState(false);
  const [problem, setProblem] = useState<NewPasswordProblem | null>(null);
  const [failed, setFailed] = useState(false);

  function leave(scope: 'global' | 'local') {
    window.history.replaceState(window.history.state, '', addressWithoutRecovery(window.location.href));
    return onFinished(scope);
  }

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (busy) return;
    const found = newPasswordProblem(password, confirmation);
    setProblem(found);
    setFailed(false);
    if (found) return;
    setBusy(true);
    const result = client ? await client.auth.updateUser({ password }).catch((error: unknown) => ({ error })) : { error: true };
    if (result.error) {
      setBusy(false);
      setFailed(true);
      return;
    }
    await leave('global');
  }

  const type = shown ? 'text' : 'password';
  return (
    <AuthLayout rail={recoveryRail}>
      <PanelHead
        eyebrow="ENLACE CONFIRMADO"
        heading="Define tu nueva clave"
        intro="Crea una clave que recuerdes. Al terminar volverás al inicio de sesión."
      />
      <form className="auth-form" onSubmit={submit} noValidate>
        <TextField
          label="NUEVA CLAVE"
          type={type}
          minLength={6}
          autoComplete="new-password"
          value={password}
          error={errorFor(problem, 'password')}
          onChange={(event) => setPassword(event.target.value)}
          trailing={
            <button type="button" aria-label={shown ? 'Ocultar nueva clave' : 'Ver nueva clave'} onClick={() => setShown((value) => !value)}>
              {shown ? 'Ocultar' : 'Ver'}
            </button>
          }
        />
        <TextField
          label="CONFIRMAR CLAVE"
          type={type}
          minLength={6}
          autoComplete="new-password"
          value={confirmation}
          error={errorFor(problem, 'confirmation')}
          onChange={(event) => setConfirmation(event.target.value)}
        />
        <button type="submit" className="primary-button auth-submit" disabled={busy}>
          {busy ? 'Guardando…' : 'Guardar nueva clave'} <span aria-hidden="true">✓</span>
        </button>
        <button type="button" className="auth-link" onClick={() => void leave('local')}>
          Cancelar y volver
        </button>
      </form>
      <FormMessage message={failed ? { text: authTexts.newPasswordFailed, tone: 'error' } : null} />
    </AuthLayout>
  );
}
