import type { SupabaseClient } from '@supabase/supabase-js';
import { useState, type FormEvent } from 'react';
import { FormMessage, type FormNotice } from '../ui/FormMessage';
import { TextField } from '../ui/TextField';
import { AuthLayout, PanelHead } from './AuthLayout';
import { authTexts } from './authTexts';
import { normalizeUsername } from './loginIdentifier';
import { recoveryRail } from './signInRail';

/** Where the recovery link brings the operator back: this app's root, marked for recovery. */
function recoveryReturnAddress(origin: string): string {
  const address = new URL('/', origin);
  address.searchParams.set('password-recovery', '1');
  return address.toString();
}

export function RecoveryRequestScreen({ client, onBack }: { client: SupabaseClient | null; onBack(): void }) {
  const [email, setEmail] = useState('');
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<FormNotice | null>(null);

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (busy) return;
    setBusy(true);
    setMessage(null);
    let failed = !client;
    if (client) {
      const { error } = await client.auth
        .resetPasswordForEmail(normalizeUsername(email), { redirectTo: recoveryReturnAddress(window.location.origin) })
        .catch((caught: unknown) => ({ error: caught }));
      failed = Boolean(error);
    }
    setMessage(failed ? { text: authTexts.recoveryFailed, tone: 'error' } : { text: authTexts.recoverySent, tone: 'success' });
    setBusy(false);
  }

  return (
    <AuthLayout rail={recoveryRail}>
      <PanelHead eyebrow="RECUPERA TU ACCESO" heading="Volvamos a vender" intro="Te enviaremos un enlace seguro. No necesitas llamar a soporte." />
      <form className="auth-form" onSubmit={submit} noValidate>
        <TextField
          label="CORREO DE LA CUENTA"
          name="email"
          type="email"
          autoComplete="email"
          placeholder="nombre@tunegocio.com"
          value={email}
          onChange={(event) => setEmail(event.target.value)}
        />
        <button type="submit" className="primary-button auth-submit" disabled={busy}>
          {busy ? 'Enviando…' : 'Enviar enlace seguro'} <span aria-hidden="true">→</span>
        </button>
        <button type="button" className="auth-link" onClick={onBack}>
          {authTexts.backToSignIn}
        </button>
      </form>
      <FormMessage message={message} />
      <p className="auth-help">¿Tu acceso es un nombre de usuario sin correo? Dirección puede asignarte una nueva clave desde Configuración.</p>
    </AuthLayout>
  );
}
