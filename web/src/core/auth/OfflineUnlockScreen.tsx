import { useState, type FormEvent } from 'react';
import { desktopOffline } from '../desktop/desktopOffline';
import { FormMessage } from '../ui/FormMessage';
import { TextField } from '../ui/TextField';
import { authTexts } from './authTexts';
import { isSnapshotValid, readPermissionSnapshot, type PermissionSnapshot } from './permissionSnapshot';
import './auth.css';

interface OfflineUnlockScreenProps {
  /** The login typed at a sign-in that could not reach the service. */
  initialIdentifier?: string;
  /** Present when the sign-in screen led here: the service may be back. */
  onBack?: () => void;
  onUnlocked(snapshot: PermissionSnapshot): void;
}

/** On the desktop without a connection: unlock with the username and password of the last online sign-in. */
export function OfflineUnlockScreen({ initialIdentifier = '', onBack, onUnlocked }: OfflineUnlockScreenProps) {
  const [identifier, setIdentifier] = useState(initialIdentifier);
  const [password, setPassword] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (busy) return;
    setBusy(true);
    setError(null);
    try {
      const session = await desktopOffline.resume({ loginIdentifier: identifier.trim(), offlineUnlockSecret: password });
      const snapshot = readPermissionSnapshot(session.permissionSnapshot);
      if (!isSnapshotValid(snapshot, new Date())) {
        setError(authTexts.offlineExpired);
        setBusy(false);
        return;
      }
      onUnlocked(snapshot);
    } catch {
      setError(authTexts.offlineRefused);
      setBusy(false);
    }
  }

  return (
    <div className="auth-card-page">
      <section className="auth-card">
        <span className="auth-card-mark" aria-hidden="true">TD</span>
        <p className="page-kicker">MODO SIN CONEXIÓN</p>
        <h1>Desbloquea este equipo</h1>
        <p>Usa el mismo usuario y clave. Se validan en este equipo y nunca se guardan.</p>
        <form className="auth-form" onSubmit={submit} noValidate>
          <TextField label="USUARIO" autoComplete="username" value={identifier} onChange={(event) => setIdentifier(event.target.value)} />
          <TextField
            label="CLAVE"
            type="password"
            minLength={6}
            autoComplete="current-password"
            autoFocus={Boolean(initialIdentifier)}
            value={password}
            onChange={(event) => setPassword(event.target.value)}
          />
          <button type="submit" className="primary-button auth-submit" disabled={busy}>
            {busy ? 'Verificando…' : 'Entrar sin conexión'} <span aria-hidden="true">→</span>
          </button>
          {onBack ? (
            <button type="button" className="auth-link" onClick={onBack}>
              {authTexts.backToSignIn}
            </button>
          ) : null}
        </form>
        <FormMessage message={error ? { text: error, tone: 'error' } : null} />
      </section>
    </div>
  );
}
