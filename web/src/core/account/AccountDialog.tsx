import { useEffect, useRef, useState, type ChangeEvent, type FormEvent } from 'react';
import { getSupabaseClient } from '../api/hostedClient';
import type { TenantBranding } from '../theme/tenantBranding';
import { Dialog } from '../ui/Dialog';
import { errorFor, type FieldProblem } from '../ui/fieldProblem';
import { FormMessage, type FormNotice } from '../ui/FormMessage';
import { TextField } from '../ui/TextField';
import { tenantInitials } from '../workspace/tenantInitials';
import { getAccountIdentity, updateAccountIdentity, type AccountIdentity } from './accountIdentity';
import { accountTexts } from './accountTexts';
import { checkIdentityForm, logoFileProblem, newPasswordProblem, type IdentityField } from './accountValidation';
import { uploadTenantLogo } from './logoUpload';
import './account.css';

export interface AccountDialogProps {
  branding: TenantBranding;
  canManageBrand: boolean;
  role: string;
  tenantId: string;
  tenantName: string;
  userEmail: string;
  userId: string;
  onBrandingChange(branding: TenantBranding): void;
  onIdentityChange(identity: AccountIdentity): void;
  onClose(): void;
  onSignOut(): void;
}

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

export function AccountDialog(props: AccountDialogProps) {
  const { branding, canManageBrand, tenantId, userId } = props;
  const [username, setUsername] = useState(() => props.userEmail.split('@')[0] ?? '');
  const [email, setEmail] = useState(props.userEmail);
  const [pendingEmail, setPendingEmail] = useState<string | undefined>();
  const [currentPassword, setCurrentPassword] = useState('');
  const [loading, setLoading] = useState(true);
  const [saving, setSaving] = useState(false);
  const [identityProblem, setIdentityProblem] = useState<FieldProblem<IdentityField> | null>(null);
  const [identityNotice, setIdentityNotice] = useState<FormNotice | null>(null);
  const [newPassword, setNewPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [passwordBusy, setPasswordBusy] = useState(false);
  const [passwordProblem, setPasswordProblem] = useState<FieldProblem<'password' | 'confirmation'> | null>(null);
  const [passwordNotice, setPasswordNotice] = useState<FormNotice | null>(null);
  const [logoBusy, setLogoBusy] = useState(false);
  const [logoNotice, setLogoNotice] = useState<FormNotice | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const usernameInput = useRef<HTMLInputElement>(null);
  const busy = saving || passwordBusy || logoBusy;

  useEffect(() => {
    let current = true;
    getAccountIdentity(tenantId).then(
      (identity) => {
        if (!current) return;
        setUsername(identity.username);
        setEmail(identity.email);
        setPendingEmail(identity.pendingEmail);
        setLoading(false);
      },
      (error: unknown) => {
        if (!current) return;
        setIdentityNotice({ text: messageOf(error, accountTexts.identityLoadFailed), tone: 'error' });
        setLoading(false);
      },
    );
    return () => {
      current = false;
    };
  }, [tenantId]);

  async function saveIdentity(event: FormEvent) {
    event.preventDefault();
    if (loading || saving) return;
    const checked = checkIdentityForm({ username, email, currentPassword });
    setIdentityNotice(null);
    if (!checked.ok) {
      setIdentityProblem(checked.problem);
      setCurrentPassword('');
      return;
    }
    setIdentityProblem(null);
    setSaving(true);
    try {
      const answer = await updateAccountIdentity(checked.request, tenantId);
      setUsername(answer.identity.username);
      setEmail(answer.identity.email);
      setPendingEmail(answer.identity.pendingEmail);
      props.onIdentityChange(answer.identity);
      const text = answer.warning ?? (answer.identity.pendingEmail ? accountTexts.identityPending : accountTexts.identitySaved);
      setIdentityNotice({ text, tone: 'success' });
    } catch (error) {
      setIdentityNotice({ text: messageOf(error, accountTexts.identitySaveFailed), tone: 'error' });
    } finally {
      setCurrentPassword('');
      setSaving(false);
    }
  }

  async function chooseLogo(event: ChangeEvent<HTMLInputElement>) {
    const file = event.target.files?.[0];
    // Reset the chooser so that the same file can be chosen again.
    event.target.value = '';
    if (!file) return;
    const problem = logoFileProblem(file);
    if (problem) {
      setLogoNotice({ text: problem, tone: 'error' });
      return;
    }
    const client = getSupabaseClient();
    if (!client || !canManageBrand) {
      setLogoNotice({ text: accountTexts.logoNotAllowed, tone: 'error' });
      return;
    }
    setLogoBusy(true);
    setLogoNotice(null);
    try {
      const result = await uploadTenantLogo(client, file, { tenantId, userId, branding });
      if ('problem' in result) {
        setLogoNotice({ text: result.problem, tone: 'error' });
        return;
      }
      props.onBrandingChange(result.branding);
      setLogoNotice({ text: accountTexts.logoUpdated, tone: 'success' });
    } catch {
      setLogoNotice({ text: accountTexts.logoInterrupted, tone: 'error' });
    } finally {
      setLogoBusy(false);
    }
  }

  async function changePassword(event: FormEvent) {
    event.preventDefault();
    if (passwordBusy) return;
    const problem = newPasswordProblem(newPassword, confirmation);
    setPasswordProblem(problem);
    setPasswordNotice(null);
    if (problem) return;
    const client = getSupabaseClient();
    if (!client) {
      setPasswordNotice({ text: accountTexts.noSecureAccess, tone: 'error' });
      return;
    }
    setPasswordBusy(true);
    const { error } = await client.auth.updateUser({ password: newPassword }).catch((caught: unknown) => ({ error: caught }));
    setPasswordBusy(false);
    if (error) {
      setPasswordNotice({ text: accountTexts.passwordChangeFailed, tone: 'error' });
      return;
    }
    setNewPassword('');
    setConfirmation('');
    setPasswordNotice({ text: accountTexts.passwordChanged, tone: 'success' });
  }

  return (
    <Dialog
      title="Mi cuenta"
      kicker="Tu espacio en Tendral POS"
      closeLabel="Cerrar Mi cuenta"
      className="account-dialog"
      busy={busy}
      initialFocus={usernameInput}
      onClose={props.onClose}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={busy} onClick={props.onClose}>
            Cerrar
          </button>
          <button type="button" className="secondary-button" onClick={props.onSignOut}>
            Cerrar sesión
          </button>
        </>
      }
    >
      <div className="account-business">
        {branding.logoUrl ? (
          <img className="account-logo" src={branding.logoUrl} alt={`Logo de ${props.tenantName}`} />
        ) : (
          <span className="account-initials" aria-hidden="true">
            {tenantInitials(props.tenantName)}
          </span>
        )}
        <div>
          <small>Empresa activa</small>
          <strong>{props.tenantName}</strong>
          <span>{branding.taxId ?? 'NIT pendiente de configuración'}</span>
        </div>
        <button type="button" className="secondary-button" disabled={!canManageBrand || logoBusy} onClick={() => fileInput.current?.click()}>
          {logoBusy ? 'Subiendo…' : 'Cambiar logo'}
        </button>
        <input
          ref={fileInput}
          className="visually-hidden"
          type="file"
          accept="image/png,image/jpeg,image/webp"
          aria-label="Archivo del logo"
          tabIndex={-1}
          onChange={(event) => void chooseLogo(event)}
        />
      </div>
      <FormMessage message={logoNotice} className="account-notice" />

      {/* Read-only rather than disabled while loading, so that the dialog can open on the user field. */}
      <form className="account-identity" onSubmit={saveIdentity} noValidate>
        <TextField
          ref={usernameInput}
          label="Usuario"
          hint={`Rol: ${props.role}`}
          error={errorFor(identityProblem, 'username')}
          value={username}
          maxLength={40}
          readOnly={loading}
          autoComplete="username"
          onChange={(event) => setUsername(event.target.value)}
        />
        <TextField
          label="Correo"
          hint={
            <>
              <span className="account-hint-line">Identificador: {userId.slice(0, 8)}</span>
              {pendingEmail ? <span className="account-hint-line">Pendiente de confirmar: {pendingEmail}</span> : null}
            </>
          }
          error={errorFor(identityProblem, 'email')}
          value={email}
          maxLength={160}
          readOnly={loading}
          type="email"
          autoComplete="email"
          onChange={(event) => setEmail(event.target.value)}
        />
        <TextField
          label="Clave actual para guardar datos"
          error={errorFor(identityProblem, 'currentPassword')}
          type="password"
          value={currentPassword}
          maxLength={128}
          readOnly={loading}
          autoComplete="current-password"
          onChange={(event) => setCurrentPassword(event.target.value)}
        />
        <p className="account-note">
          El nuevo correo solo se activa al confirmarlo. Si olvidaste tu clave, usa Recuperar acceso al iniciar sesión.
        </p>
        <button type="submit" className="primary-button" disabled={loading || saving}>
          {saving ? 'Guardando…' : 'Guardar datos'}
        </button>
        <FormMessage message={identityNotice} className="account-notice" />
      </form>

      <form className="account-password" onSubmit={changePassword} noValidate>
        <p className="page-kicker">Seguridad</p>
        <h3>Cambiar clave</h3>
        <p>La nueva clave se guarda de forma segura en Supabase Auth.</p>
        <TextField
          label="Nueva clave"
          error={errorFor(passwordProblem, 'password')}
          type="password"
          minLength={10}
          value={newPassword}
          autoComplete="new-password"
          onChange={(event) => setNewPassword(event.target.value)}
        />
        <TextField
          label="Confirmar clave"
          error={errorFor(passwordProblem, 'confirmation')}
          type="password"
          minLength={10}
          value={confirmation}
          autoComplete="new-password"
          onChange={(event) => setConfirmation(event.target.value)}
        />
        <button type="submit" className="primary-button" disabled={passwordBusy}>
          {passwordBusy ? 'Guardando…' : 'Actualizar clave'}
        </button>
        <FormMessage message={passwordNotice} className="account-notice" />
      </form>
    </Dialog>
  );
}
