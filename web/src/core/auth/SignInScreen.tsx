import type { SupabaseClient } from '@supabase/supabase-js';
import { useEffect, useMemo, useState, type FormEvent } from 'react';
import { checkApiHealth } from '../api/apiHealth';
import { preconnectRemoteOrigins } from '../api/warmUp';
import { isBrowserOnline } from '../desktop/desktopBridge';
import { AuthLayout, FormMessage, PanelHead, type FormNotice } from './AuthLayout';
import { authTexts } from './authTexts';
import { rememberedLogin } from './authStorage';
import { RecoveryRequestScreen } from './RecoveryRequestScreen';
import { signInRail } from './signInRail';

export interface SignInResult {
  ok: boolean;
}

interface SignInScreenProps {
  client: SupabaseClient | null;
  onSignIn(identifier: string, password: string): Promise<SignInResult>;
}

export function SignInScreen({ client, onSignIn }: SignInScreenProps) {
  const [view, setView] = useState<'sign-in' | 'recovery'>('sign-in');
  const [identifier, setIdentifier] = useState(() => rememberedLogin.read());
  const [password, setPassword] = useState('');
  const [remember, setRemember] = useState(true);
  const [showPassword, setShowPassword] = useState(false);
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<FormNotice | null>(null);
  const rail = useMemo(() => signInRail(new Date().getHours()), []);

  useEffect(() => {
    if (!isBrowserOnline()) return undefined;
    preconnectRemoteOrigins();
    const probe = new AbortController();
    checkApiHealth(probe.signal).catch(() => undefined);
    return () => probe.abort();
  }, []);

  if (view === 'recovery') return <RecoveryRequestScreen client={client} onBack={() => setView('sign-in')} />;

  async function submit(event: FormEvent) {
    event.preventDefault();
    const trimmed = identifier.trim();
    if (!trimmed || !password || busy) return;
    setBusy(true);
    setMessage(null);
    const result = await onSignIn(trimmed, password);
    if (!result.ok) {
      setBusy(false);
      setMessage({ text: authTexts.signInFailed, tone: 'error' });
      return;
    }
    if (remember) rememberedLogin.write(trimmed);
    else rememberedLogin.remove();
    setMessage({ text: authTexts.signInSucceeded, tone: 'success' });
  }

  return (
    <AuthLayout rail={rail}>
      <PanelHead eyebrow="OPERADOR POS" heading="Abre tu caja" intro="Ingresa con tu usuario y clave para empezar a facturar." />
      <form className="auth-form" onSubmit={submit} noValidate>
        <label className="auth-field">
          <span>USUARIO</span>
          <input
            name="identifier"
            autoComplete="username"
            placeholder="Tu usuario"
            value={identifier}
            onChange={(event) => setIdentifier(event.target.value)}
          />
        </label>
        <div className="auth-field">
          <span className="auth-field-label-row">
            <label htmlFor="sign-in-password">CLAVE</label>
            <button type="button" className="auth-link" disabled={busy} onClick={() => setView('recovery')}>
              ¿La olvidaste?
            </button>
          </span>
          <span className="auth-password">
            <input
              id="sign-in-password"
              name="password"
              type={showPassword ? 'text' : 'password'}
              autoComplete="current-password"
              placeholder="Tu clave"
              minLength={6}
              value={password}
              onChange={(event) => setPassword(event.target.value)}
            />
            <button
              type="button"
              className="auth-reveal"
              aria-label={showPassword ? 'Ocultar contraseña' : 'Ver contraseña'}
              onClick={() => setShowPassword((shown) => !shown)}
            >
              {showPassword ? 'Ocultar' : 'Ver'}
            </button>
          </span>
        </div>
        <label className="auth-check">
          <input type="checkbox" checked={remember} onChange={(event) => setRemember(event.target.checked)} />
          Recordar mi usuario en este equipo
        </label>
        <button type="submit" className="primary-button auth-submit" disabled={busy}>
          {busy ? 'Ingresando…' : 'Abrir caja y empezar'} <span aria-hidden="true">→</span>
        </button>
      </form>
      <FormMessage message={message} />
    </AuthLayout>
  );
}
