import type { SupabaseClient } from '@supabase/supabase-js';
import { useEffect, useMemo, useState, type FormEvent } from 'react';
import { prefetchInvoicePage } from '../api/invoicePagePrefetch';
import { isBrowserOnline, isDesktopShell } from '../desktop/desktopBridge';
import { afterFirstPaint } from '../ui/afterFirstPaint';
import { FormMessage, type FormNotice } from '../ui/FormMessage';
import { TextField } from '../ui/TextField';
import { AuthLayout, PanelHead } from './AuthLayout';
import { authTexts } from './authTexts';
import { rememberedLogin } from './authStorage';
import { RecoveryRequestScreen } from './lazyScreens';
import type { SignInFailure } from './signInFailure';
import { useSignInDrawnMark } from './signInDrawnMark';
import { signInRail } from './signInRail';

export type SignInResult = { ok: true } | { ok: false; failure: SignInFailure };

interface SignInScreenProps {
  client: SupabaseClient | null;
  onSignIn(identifier: string, password: string): Promise<SignInResult>;
  /** Opens the offline unlock for that login (on the desktop, when the service could not be reached). */
  onWorkOffline(identifier: string): void;
}

export function SignInScreen({ client, onSignIn, onWorkOffline }: SignInScreenProps) {
  const [view, setView] = useState<'sign-in' | 'recovery'>('sign-in');
  const [identifier, setIdentifier] = useState(() => rememberedLogin.read());
  const [password, setPassword] = useState('');
  const [remember, setRemember] = useState(true);
  const [showPassword, setShowPassword] = useState(false);
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState<FormNotice | null>(null);
  // The login whose sign-in found the service away; on the desktop its grant may unlock it.
  const [unreachableLogin, setUnreachableLogin] = useState<string | null>(null);
  const rail = useMemo(() => signInRail(new Date().getHours()), []);
  useSignInDrawnMark();

  useEffect(() => {
    if (!isBrowserOnline()) return undefined;
    const probe = new AbortController();
    // The warm-up waits for the form to be drawn: none of it is needed to type.
    afterFirstPaint(() => {
      if (probe.signal.aborted) return;
      void import('../api/warmUp').then((warmUp) => warmUp.preconnectRemoteOrigins());
      void import('../api/apiHealth').then((health) => health.checkApiHealth(probe.signal)).catch(() => undefined);
      prefetchInvoicePage();
    });
    return () => probe.abort();
  }, []);

  if (view === 'recovery') return <RecoveryRequestScreen client={client} onBack={() => setView('sign-in')} />;

  async function submit(event: FormEvent) {
    event.preventDefault();
    const trimmed = identifier.trim();
    if (!trimmed || !password || busy) return;
    setBusy(true);
    setMessage(null);
    setUnreachableLogin(null);
    prefetchInvoicePage();
    const result = await onSignIn(trimmed, password);
    if (!result.ok) {
      setBusy(false);
      const unreachable = result.failure === 'unreachable';
      setMessage({ text: unreachable ? authTexts.serviceUnreachable : authTexts.signInFailed, tone: 'error' });
      if (unreachable && isDesktopShell()) setUnreachableLogin(trimmed);
      return;
    }
    if (remember) rememberedLogin.write(trimmed);
    else rememberedLogin.remove();
    setMessage({ text: authTexts.signInSucceeded, tone: 'success' });
  }

  return (
    <AuthLayout rail={rail}>
      <PanelHead eyebrow="OPERADOR POS" heading="Abre tu caja" intro="Ingresa con tu usuario y clave para empezar a facturar." />
      {/* The recovery link sits in the password's label row but comes last in the
          tab order, so that user, Tab, password, Enter signs in. */}
      <form className="auth-form sign-in-form" onSubmit={submit} noValidate>
        <TextField
          label="USUARIO"
          name="identifier"
          autoComplete="username"
          placeholder="Tu usuario"
          value={identifier}
          onChange={(event) => setIdentifier(event.target.value)}
        />
        <TextField
          label="CLAVE"
          fieldClassName="sign-in-password"
          name="password"
          type={showPassword ? 'text' : 'password'}
          autoComplete="current-password"
          placeholder="Tu clave"
          minLength={6}
          value={password}
          onChange={(event) => setPassword(event.target.value)}
          trailing={
            <button type="button" aria-label={showPassword ? 'Ocultar contraseña' : 'Ver contraseña'} onClick={() => setShowPassword((shown) => !shown)}>
              {showPassword ? 'Ocultar' : 'Ver'}
            </button>
          }
        />
        <label className="auth-check">
          <input type="checkbox" checked={remember} onChange={(event) => setRemember(event.target.checked)} />
          Recordar mi usuario en este equipo
        </label>
        <button type="submit" className="primary-button auth-submit" disabled={busy}>
          {busy ? 'Ingresando…' : 'Abrir caja y empezar'} <span aria-hidden="true">→</span>
        </button>
        <button type="button" className="auth-link sign-in-recovery-link" disabled={busy} onClick={() => setView('recovery')}>
          ¿La olvidaste?
        </button>
      </form>
      <FormMessage message={message} />
      {unreachableLogin ? (
        <div className="sign-in-offline-offer">
          <p>{authTexts.offlineOffer}</p>
          <button type="button" className="secondary-button" onClick={() => onWorkOffline(unreachableLogin)}>
            {authTexts.offlineOfferButton}
          </button>
        </div>
      ) : null}
    </AuthLayout>
  );
}
