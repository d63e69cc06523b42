import { TextField, Field } from '../../../core/ui';
import type { SetupRole, SetupUser } from '../draft/setupUser';
import styles from './setupScreens.module.css';

interface SetupUserCardProps {
  user: SetupUser;
  position: number;
  usernameRepeated: boolean;
  emailRepeated: boolean;
  passwordShown: boolean;
  onChange(user: SetupUser): void;
  onRemove(): void;
  onTogglePassword(): void;
}

const roleBadges: Record<SetupRole, string> = { direction: '👔 Dirección', operator: '🧾 Operador POS' };
const roleNotes: Record<SetupRole, string> = {
  direction: 'Gestionará el tenant y tendrá acceso a Diriv Ovuduzo BETA.',
  operator: 'Trabajará en el POS: ventas, caja y operación diaria.',
};

/** One person of the team: the first card is Dirección and cannot be removed or given another role. */
export function SetupUserCard({ user, position, usernameRepeated, emailRepeated, passwordShown, onChange, onRemove, onTogglePassword }: SetupUserCardProps) {
  const number = position + 1;
  const isFirst = position === 0;
  const passwordOwner = user.displayName.trim() || `usuario ${number}`;
  const update = (changes: Partial<SetupUser>) => onChange({ ...user, ...changes });
  return (
    <article className={styles.userCard} aria-label={isFirst ? 'Usuario principal' : `Usuario ${number}`}>
      <header className={styles.userCardHeader}>
        <h3>{isFirst ? 'Usuario principal' : `Usuario ${number}`}</h3>
        <span className={styles.roleBadge}>{roleBadges[user.role]}</span>
        {isFirst ? null : (
          <button type="button" className={styles.removeButton} aria-label={`Eliminar usuario ${number}`} onClick={onRemove}>
            Eliminar
          </button>
        )}
      </header>
      <div className={styles.fieldGrid}>
        <TextField label="Nombre *" value={user.displayName} autoFocus={isFirst} onChange={(event) => update({ displayName: event.target.value })} />
        <Field label="Rol *">
          {(control) => (
            <select {...control} value={user.role} disabled={isFirst} onChange={(event) => update({ role: event.target.value as SetupRole })}>
              <option value="direction">Dirección</option>
              <option value="operator">Operador POS</option>
            </select>
          )}
        </Field>
        <TextField
          label="Nombre de usuario *"
          value={user.username}
          autoCapitalize="none"
          autoComplete="off"
          spellCheck={false}
          hint={usernameRepeated ? undefined : 'Será su acceso rápido al POS.'}
          error={usernameRepeated ? 'Este nombre de usuario está repetido.' : null}
          onChange={(event) => update({ username: event.target.value })}
        />
        <TextField
          label="Correo *"
          type="email"
          value={user.email}
          autoComplete="off"
          hint={emailRepeated ? undefined : 'Sirve para ingresar y recuperar la contraseña.'}
          error={emailRepeated ? 'Este correo está repetido.' : null}
          onChange={(event) => update({ email: event.target.value })}
        />
        <TextField
          label="Contraseña *"
          type={passwordShown ? 'text' : 'password'}
          value={user.password}
          placeholder="Mínimo 6 caracteres"
          autoComplete="new-password"
          hint="Elige una que recuerdes. No la guardamos en el setup."
          trailing={
            <button
              type="button"
              className={styles.revealButton}
              aria-label={`${passwordShown ? 'Ocultar' : 'Ver'} contraseña de ${passwordOwner}`}
              onClick={onTogglePassword}
            >
              {passwordShown ? 'Ocultar' : 'Ver'}
            </button>
          }
          onChange={(event) => update({ password: event.target.value })}
        />
      </div>
      <p className={styles.userNote}>{roleNotes[user.role]}</p>
    </article>
  );
}
