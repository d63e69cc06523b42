import { useState } from 'react';
import { newSetupUser, setupUserLimit, type SetupUser } from '../draft/setupUser';
import { SetupUserCard } from './SetupUserCard';
import { userDuplicates } from './userDuplicates';
import styles from './setupScreens.module.css';

interface UsersStepProps {
  users: readonly SetupUser[];
  onUsersChange(users: SetupUser[]): void;
}

/** The first step: Dirección and the people who will run the POS, each with an own access. */
export function UsersStep({ users, onUsersChange }: UsersStepProps) {
  // Only which passwords are shown lives here; the users themselves are the wizard's.
  const [shownPasswords, setShownPasswords] = useState<ReadonlySet<string>>(() => new Set());
  const duplicates = userDuplicates(users);

  const togglePassword = (id: string) =>
    setShownPasswords((shown) => {
      const next = new Set(shown);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  return (
    <div className={styles.screen}>
      <div className={styles.leadIn}>
        <div>
          <strong>Comienza con quien lidera</strong>
          <p>Dirección será responsable del tenant y activa Tendral POS Diriv Ovuduzo en versión BETA.</p>
        </div>
        <span className={styles.betaBadge}>BETA</span>
      </div>
      {users.map((user, position) => (
        <SetupUserCard
          key={user.id}
          user={user}
          position={position}
          usernameRepeated={duplicates.usernames.has(user.id)}
          emailRepeated={duplicates.emails.has(user.id)}
          passwordShown={shownPasswords.has(user.id)}
          onChange={(changed) => onUsersChange(users.map((other) => (other.id === changed.id ? changed : other)))}
          onRemove={() => onUsersChange(users.filter((other) => other.id !== user.id))}
          onTogglePassword={() => togglePassword(user.id)}
        />
      ))}
      {users.length < setupUserLimit ? (
        <button type="button" className={styles.addButton} onClick={() => onUsersChange([...users, newSetupUser('operator')])}>
          <span aria-hidden="true">+</span> Añadir otro usuario
        </button>
      ) : null}
    </div>
  );
}
