import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { newSetupUser, setupUserLimit, type SetupUser } from '../draft/setupUser';
import { UsersStep } from './UsersStep';

function person(changes: Partial<SetupUser>, role: SetupUser['role'] = 'operator'): SetupUser {
  return { ...newSetupUser(role), password: 'secreta1', ...changes };
}

// The wizard's part: it holds the users and takes every replacement.
function Harness({ initial }: { initial: SetupUser[] }) {
  const [users, setUsers] = useState(initial);
  return <UsersStep users={users} onUsersChange={setUsers} />;
}

const card = (name: string) => screen.getByRole('article', { name });

describe('UsersStep', () => {
  it('marks both users whose e-mails differ only in case or blanks, and clears the marks once fixed', async () => {
    const user = userEvent.setup();
    render(
      <Harness
        initial={[
          person({ displayName: 'Ana', username: 'ana', email: 'Ana@Alba.co' }, 'direction'),
          person({ displayName: 'Luis', username: 'luis', email: '  ana@alba.CO ' }),
        ]}
      />,
    );
    for (const name of ['Usuario principal', 'Usuario 2']) {
      expect(within(card(name)).getByText('Este correo está repetido.')).toBeTruthy();
      expect(within(card(name)).getByText('Será su acceso rápido al POS.')).toBeTruthy();
    }

    const secondEmail = within(card('Usuario 2')).getByLabelText('Correo *');
    await user.clear(secondEmail);
    await user.type(secondEmail, 'luis@alba.co');
    expect(screen.queryByText('Este correo está repetido.')).toBeNull();
    expect(screen.getAllByText('Sirve para ingresar y recuperar la contraseña.')).toHaveLength(2);
  });

  it('marks a username repeated after normalising, without calling the e-mails repeated', () => {
    render(
      <Harness
        initial={[
          person({ displayName: 'Ana', username: 'Caja.Norte', email: 'ana@alba.co' }, 'direction'),
          person({ displayName: 'Luis', username: ' caja.norte', email: 'luis@alba.co' }),
          person({ displayName: 'Eva', username: 'eva', email: 'eva@alba.co' }),
        ]}
      />,
    );
    expect(within(card('Usuario principal')).getByText('Este nombre de usuario está repetido.')).toBeTruthy();
    expect(within(card('Usuario 2')).getByText('Este nombre de usuario está repetido.')).toBeTruthy();
    expect(within(card('Usuario 3')).queryByText('Este nombre de usuario está repetido.')).toBeNull();
    expect(screen.queryByText('Este correo está repetido.')).toBeNull();
  });

  it('keeps Dirección first and fixed, adds operators and removes the one chosen', async () => {
    const user = userEvent.setup();
    render(<Harness initial={[person({ displayName: 'Ana' }, 'direction')]} />);
    const first = card('Usuario principal');
    expect(within(first).queryByRole('button', { name: /Eliminar/ })).toBeNull();
    expect((within(first).getByLabelText('Rol *') as HTMLSelectElement).disabled).toBe(true);
    expect(document.activeElement).toBe(within(first).getByLabelText('Nombre *'));

    const add = screen.getByRole('button', { name: /Añadir otro usuario/ });
    await user.click(add);
    await user.click(add);
    expect(within(card('Usuario 2')).getByText('🧾 Operador POS')).toBeTruthy();
    expect(within(card('Usuario 2')).getByText('Trabajará en el POS: ventas, caja y operación diaria.')).toBeTruthy();
    await user.type(within(card('Usuario 3')).getByLabelText('Nombre *'), 'Eva');

    await user.click(screen.getByRole('button', { name: 'Eliminar usuario 2' }));
    expect(screen.getAllByRole('article')).toHaveLength(2);
    expect((within(card('Usuario 2')).getByLabelText('Nombre *') as HTMLInputElement).value).toBe('Eva');
  });

  it('offers no further user once the team has reached the limit', async () => {
    const user = userEvent.setup();
    const team = [person({}, 'direction'), ...Array.from({ length: setupUserLimit - 2 }, () => person({}))];
    render(<Harness initial={team} />);
    await user.click(screen.getByRole('button', { name: /Añadir otro usuario/ }));
    expect(screen.getAllByRole('article')).toHaveLength(setupUserLimit);
    expect(screen.queryByRole('button', { name: /Añadir otro usuario/ })).toBeNull();
  });

  it('shows and hides each password on its own', async () => {
    const user = userEvent.setup();
    render(<Harness initial={[person({ displayName: 'Ana' }, 'direction'), person({ displayName: '' })]} />);
    const password = (name: string) => within(card(name)).getByLabelText('Contraseña *') as HTMLInputElement;
    expect([password('Usuario principal').type, password('Usuario 2').type]).toEqual(['password', 'password']);

    await user.click(screen.getByRole('button', { name: 'Ver contraseña de usuario 2' }));
    expect([password('Usuario principal').type, password('Usuario 2').type]).toEqual(['password', 'text']);
    expect(screen.getByRole('button', { name: 'Ver contraseña de Ana' })).toBeTruthy();

    await user.click(screen.getByRole('button', { name: 'Ocultar contraseña de usuario 2' }));
    expect(password('Usuario 2').type).toBe('password');
  });
});
