import { useEffect, useRef, useState, type ChangeEvent, type FormEvent } from 'react';
import { getSupabaseClient } from '../api/hostedClient';
import type { TenantBranding } from '../theme/tenantBranding';
import { tenantInitials } from '../workspace/tenantInitials';
import { getAccountIdentity, updateAccountIdentity, type AccountIdentity } from './accountIdentity';
import { accountTexts } from './accountTexts';
import { checkIdentityForm, logoFileProblem, newPasswordProblem } from './accountValidation';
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
  const [identityStatus, setIdentityStatus] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [passwordBusy, setPasswordBusy] = useState(false);
  const [passwordStatus, setPasswordStatus] = useState('');
  const [logoBusy, setLogoBusy] = useState(false);
  const [logoStatus, setLogoStatus] = useState('');
  const fileInput = useRef<HTMLInputElement>(null);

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
        setIdentityStatus(messageOf(error, accountTexts.identityLoadFailed));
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
    if (!checked.ok) {
      setIdentityStatus(checked.problem);
      setCurrentPassword('');
      return;
    }
    setSaving(true);
    try {
      const answer = await updateAccountIdentity(checked.request, tenantId);
      setUsername(answer.identity.username);
      setEmail(answer.identity.email);
      setPendingEmail(answer.identity.pendingEmail);
      props.onIdentityChange(answer.identity);
      setIdentityStatus(answer.warning ?? (answer.identity.pendingEmail ? accountTexts.identityPending : accountTexts.identitySaved));
    } catch (error) {
      setIdentityStatus(messageOf(error, accountTexts.identitySaveFailed));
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
      setLogoStatus(problem);
      return;
    }
    const client = getSupabaseClient();
    if (!client || !canManageBrand) {
      setLogoStatus(accountTexts.logoNotAllowed);
      return;
    }
    setLogoBusy(true);
    setLogoStatus('');
    try {
      const result = await uploadTenantLogo(client, file, { tenantId, userId, branding });
      if ('problem' in result) {
        setLogoStatus(result.problem);
        return;
      }
      props.onBrandingChange(result.branding);
      setLogoStatus(accountTexts.logoUpdated);
    } catch {
      setLogoStatus(accountTexts.logoInterrupted);
    } finally {
      setLogoBusy(false);
    }
  }

  async function changePassword(event: FormEvent) {
    event.preventDefault();
    if (passwordBusy) return;
    const problem = newPasswordProblem(newPassword, confirmation);
    if (problem) {
      setPasswordStatus(problem);
      return;
    }
    const client = getSupabaseClient();
    if (!client) {
      setPasswordStatus(accountTexts.noSecureAccess);
      return;
    }
    setPasswordBusy(true);
    const { error } = await client.auth.updateUser({ password: newPassword }).catch((caught: unknown) => ({ error: caught }));
    setPasswordBusy(false);
    if (error) {
      setPasswordStatus(accountTexts.passwordChangeFailed);
      return;
    }
    setNewPassword('');
    setConfirmation('');
    setPasswordStatus(accountTexts.passwordChanged);
  }

  return (
    <div className="commercial-dialog-backdrop">
      <section className="commercial-dialog account-dialog" role="dialog" aria-modal="true" aria-labelledby="account-dialog-title">
        <header className="account-dialog-head">
          <div>
            <p className="page-kicker">Tu espacio en Tendral POS</p>
            <h2 id="account-dialog-title">Mi cuenta</h2>
          </div>
          <button type="button" className="account-close" aria-label="Cerrar Mi cuenta" onClick={props.onClose}>
            ×
          </button>
        </header>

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
        {logoStatus ? (
          <p className="account-status" role="status">
            {logoStatus}
          </p>
        ) : null}

        <form className="account-identity" onSubmit={saveIdentity} noValidate>
          <label>
            <span>Usuario</span>
            <input value={username} maxLength={40} disabled={loading} autoComplete="username" onChange={(event) => setUsername(event.target.value)} />
            <small>Rol: {props.role}</small>
          </label>
          <label>
            <span>Correo</span>
            <input value={email} maxLength={160} disabled={loading} type="email" autoComplete="email" onChange={(event) => setEmail(event.target.value)} />
            <small>Identificador: {userId.slice(0, 8)}</small>
            {pendingEmail ? <small>Pendiente de confirmar: {pendingEmail}</small> : null}
          </label>
          <label>
            <span>Clave actual para guardar datos</span>
            <input
              type="password"
              value={currentPassword}
              maxLength={128}
              disabled={loading}
              autoComplete="current-password"
              onChange={(event) => setCurrentPassword(event.target.value)}
            />
          </label>
          <p className="account-note">
            El nuevo correo solo se activa al confirmarlo. Si olvidaste tu clave, usa Recuperar acceso al iniciar sesión.
          </p>
          <button type="submit" className="primary-button" disabled={loading || saving}>
            {saving ? 'Guardando…' : 'Guardar datos'}
          </button>
          {identityStatus ? (
            <p className="account-status" role="status">
              {identityStatus}
            </p>
          ) : null}
        </form>

        <form className="account-password" onSubmit={changePassword} noValidate>
          <p className="page-kicker">Seguridad</p>
          <h3>Cambiar clave</h3>
          <p>La nueva clave se guarda de forma segura en Supabase Auth.</p>
          <label>
            <span>Nueva clave</span>
            <input type="password" minLength={10} value={newPassword} autoComplete="new-password" onChange={(event) => setNewPassword(event.target.value)} />
          </label>
          <label>
            <span>Confirmar clave</span>
            <input type="password" minLength={10} value={confirmation} autoComplete="new-password" onChange={(event) => setConfirmation(event.target.value)} />
          </label>
          <button type="submit" className="primary-button" disabled={passwordBusy}>
            {passwordBusy ? 'Guardando…' : 'Actualizar clave'}
          </button>
          {passwordStatus ? (
            <p className="account-status" role="status">
              {passwordStatus}
            </p>
          ) : null}
        </form>

        <footer className="invoice-validation-actions">
          <button type="button" className="secondary-button" onClick={props.onClose}>
            Cerrar
          </button>
          <button type="button" className="secondary-button" onClick={props.onSignOut}>
            Cerrar sesión
          </button>
        </footer>
      </section>
    </div>
  );
}
