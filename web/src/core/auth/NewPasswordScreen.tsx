import type { SupabaseClient } from '@supabase/supabase-js';
import { useState, type FormEvent } from 'react';
import { AuthLayout, FormMessage, PanelHead } from './AuthLayout';
import { authTexts } from './authTexts';
import { addressWithoutRecovery } from './gateState';
import { recoveryRail } from './signInRail';

/** The first problem of a new recovery password, or null. */
export function newPasswordProblem(password: string, confirmation: string): string | null {
  if (password.length < 6) return authTexts.newPasswordTooShort;
  if (password !== confirmation) return authTexts.passwordsDiffer;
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
  const [message, setMessage] = useState<string | null>(null);

  function leave(scope: 'global' | 'local') {
    window.history.replaceState(window.history.state, '', addressWithoutRecovery(window.location.href));
    return onFinished(scope);
  }

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (busy) return;
    const problem = newPasswordProblem(password, confirmation);
    if (problem) {
      setMessage(problem);
      return;
    }
    setBusy(true);
    setMessage(null);
    const result = client ? await client.auth.updateUser({ password }).catch((error: unknown) => ({ error })) : { error: true };
    if (result.error) {
      setBusy(false);
      setMessage(authTexts.newPasswordFailed);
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
        <div className="auth-field">
          <span className="auth-field-label-row">
            <label htmlFor="new-password">NUEVA CLAVE</label>
            <button type="button" className="auth-link" aria-label={shown ? 'Ocultar nueva clave' : 'Ver nueva clave'} onClick={() => setShown((value) => !value)}>
              {shown ? 'Ocultar' : 'Ver'}
            </button>
          </span>
          <input id="new-password" type={type} minLength={6} autoComplete="new-password" value={password} onChange={(event) => setPassword(event.target.value)} />
        </div>
        <label className="auth-field">
          <span>CONFIRMAR CLAVE</span>
          <input type={type} minLength={6} autoComplete="new-password" value={confirmation} onChange={(event) => setConfirmation(event.target.value)} />
        </label>
        <button type="submit" className="primary-button auth-submit" disabled={busy}>
          {busy ? 'Guardando…' : 'Guardar nueva clave'} <span aria-hidden="true">✓</span>
        </button>
        <button type="button" className="auth-link" onClick={() => void leave('local')}>
          Cancelar y volver
        </button>
      </form>
      <FormMessage message={message ? { text: message, tone: 'error' } : null} />
    </AuthLayout>
  );
}
