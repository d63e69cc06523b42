import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import { buildSettings } from '../../core/config/buildSettings';
import type { OperatorAccount } from './operatorRecords';
import { createOperator, listOperators, resetOperatorPassword, updateOperatorIdentity } from './operatorRequests';
import { OperatorAccessManager } from './OperatorAccessManager';

// The access section with the server's answers faked: what it lists, what it sends, and that no
// password outlives its form.
vi.mock('./operatorRequests', () => ({ listOperators: vi.fn(), createOperator: vi.fn(), updateOperatorIdentity: vi.fn(), resetOperatorPassword: vi.fn() }));

const tenantId = 'tenant-demo';
const alias = `bodega@${buildSettings.syntheticUsernameDomain}`;
const oscar: OperatorAccount = { userId: 'oscar', displayName: 'Óscar Ruiz', username: 'oscar', email: 'oscar@correo.co', hasRecoveryEmail: true, loginIdentifier: 'oscar@correo.co' };
const zoe: OperatorAccount = { userId: 'zoe', displayName: 'Zoe Pardo', username: 'zoe', email: 'zoe@correo.co', hasRecoveryEmail: true, loginIdentifier: 'zoe@correo.co' };
const bodega: OperatorAccount = { userId: 'bodega', displayName: 'bodega', username: 'bodega', email: alias, hasRecoveryEmail: false, loginIdentifier: alias };

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const manager = (mayManage = true) => <OperatorAccessManager tenantId={tenantId} isActive mayManage={mayManage} />;
const buttonNamed = (name: string) => screen.getByRole<HTMLButtonElement>('button', { name });
const field = (name: string) => screen.getByLabelText<HTMLInputElement>(name);
const rowNames = () => screen.getAllByRole('listitem').map((row) => row.querySelector('strong')?.textContent);
const message = () => document.querySelector('.operator-access-message')?.textContent;

async function fillCreate(user: ReturnType<typeof userEvent.setup>, values: Record<string, string>) {
  for (const [label, value] of Object.entries(values)) await user.type(field(label), value);
}

const lauraForm = { 'Nombre del operador': 'Laura Gómez', 'Nombre de usuario': 'Laura.Caja', 'Correo del operador': 'laura@correo.co', 'Clave inicial': 'secreta1', 'Confirmar clave': 'secreta1' };
const laura: OperatorAccount = { userId: 'laura', displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.co', hasRecoveryEmail: true, loginIdentifier: 'laura@correo.co' };

beforeEach(() => {
  vi.mocked(listOperators).mockReset().mockResolvedValue([zoe, bodega, oscar]);
  vi.mocked(createOperator).mockReset();
  vi.mocked(updateOperatorIdentity).mockReset();
  vi.mocked(resetOperatorPassword).mockReset();
});

describe('the operator access section', () => {
  it('shows and reads nothing without the right to manage', () => {
    const view = render(manager(false));
    expect(view.container.innerHTML).toBe('');
    expect(listOperators).not.toHaveBeenCalled();
  });

  it('lists the accounts in the server\'s order with their counts, and the alias in amber', async () => {
    render(manager());
    expect(screen.getByText('Cargando accesos…')).toBeTruthy();
    await screen.findByText('Zoe Pardo');
    expect(rowNames()).toEqual(['Zoe Pardo', 'bodega', 'Óscar Ruiz']);
    const tiles = [...screen.getByRole('group', { name: 'Resumen de accesos' }).children].map((tile) => [tile.textContent, tile.getAttribute('data-attention')]);
    expect(tiles).toEqual([['3Operadores activos', 'false'], ['2Con correo de recuperación', 'false'], ['1Alias por migrar', 'true']]);
    const bodegaRow = screen.getAllByRole('listitem')[1]!;
    expect(within(bodegaRow).getByText('Alias temporal · falta correo real').getAttribute('data-alias')).toBe('true');
    expect(within(bodegaRow).getByText(`Correo: ${alias}`)).toBeTruthy();
    expect(within(screen.getAllByRole('listitem')[2]!).getByText('ÓR')).toBeTruthy();
  });

  it('says so when there are no operators yet', async () => {
    vi.mocked(listOperators).mockResolvedValue([]);
    render(manager());
    expect(await screen.findByText('Aún no hay operadores para administrar.')).toBeTruthy();
    expect(screen.getByText('Los usuarios activos aparecerán aquí automáticamente.')).toBeTruthy();
  });

  it('explains an old incomplete access on the list read, and reads again on "Volver a cargar"', async () => {
    vi.mocked(listOperators).mockRejectedValueOnce(new ApiResponseError(500, 'unexpected error'));
    render(manager());
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain('No pudimos cargar los accesos del equipo.');
    expect(alert.textContent).toContain('Encontramos un acceso antiguo incompleto.');
    expect(screen.queryByText('Aún no hay operadores para administrar.')).toBeNull();
    await userEvent.click(buttonNamed('Volver a cargar'));
    expect(await screen.findByText('Zoe Pardo')).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('creates an operator in lower case, sorts the list in Spanish order and forgets the password', async () => {
    const user = userEvent.setup();
    const answer = deferred<OperatorAccount>();
    vi.mocked(createOperator).mockReturnValueOnce(answer.promise);
    render(manager());
    await screen.findByText('Zoe Pardo');
    await user.click(buttonNamed('+ Crear operador'));
    await fillCreate(user, { ...lauraForm, 'Nombre de usuario': `Laura.Caja${'x'.repeat(40)}` });
    expect(field('Nombre de usuario').value).toHaveLength(40);
    await user.clear(field('Nombre de usuario'));
    await user.type(field('Nombre de usuario'), 'Laura.Caja');
    await user.click(buttonNamed('Crear acceso'));

    expect(createOperator).toHaveBeenCalledWith({ displayName: 'Laura Gómez', email: 'laura@correo.co', password: 'secreta1', username: 'laura.caja' }, tenantId);
    // One save at a time: every action of the section waits for it.
    for (const name of ['Creando…', 'Cancelar', 'Cerrar creación de operador', '+ Crear operador']) expect(buttonNamed(name).disabled).toBe(true);
    for (const manage of screen.getAllByRole<HTMLButtonElement>('button', { name: 'Administrar acceso' })) expect(manage.disabled).toBe(true);

    await act(async () => answer.resolve(laura));
    expect(rowNames()).toEqual(['bodega', 'Laura Gómez', 'Óscar Ruiz', 'Zoe Pardo']);
    expect(message()).toBe('Laura Gómez ya puede ingresar al POS. ¡Equipo listo para vender!');
    expect(screen.queryByLabelText('Clave inicial')).toBeNull();
    await user.click(buttonNamed('+ Crear operador'));
    expect(field('Clave inicial').value).toBe('');
    expect(field('Nombre de usuario').value).toBe('');
    expect(message()).toBe('');
  });

  it('stops at the first failed check, and keeps the form and the list when the server refuses', async () => {
    const user = userEvent.setup();
    render(manager());
    await screen.findByText('Zoe Pardo');
    await user.click(buttonNamed('+ Crear operador'));
    await fillCreate(user, { ...lauraForm, 'Nombre de usuario': 'ab', 'Confirmar clave': 'otra-clave' });
    await user.click(buttonNamed('Crear acceso'));
    expect(message()).toBe('El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.');
    expect(createOperator).not.toHaveBeenCalled();

    await user.type(field('Nombre de usuario'), 'c');
    await user.clear(field('Confirmar clave'));
    await user.type(field('Confirmar clave'), 'secreta1');
    vi.mocked(createOperator).mockRejectedValueOnce(new ApiResponseError(409, 'Ese usuario ya está en uso.'));
    await user.click(buttonNamed('Crear acceso'));
    expect(await screen.findByText('Ese usuario ya está en uso.')).toBeTruthy();
    expect(rowNames()).toHaveLength(3);
    expect(field('Clave inicial').value).toBe('secreta1');

    await user.click(buttonNamed('Cerrar creación de operador'));
    expect(screen.queryByLabelText('Clave inicial')).toBeNull();
    expect(message()).toBe('');
  });

  it('asks a real e-mail for an alias account and puts the answered account in its place', async () => {
    const user = userEvent.setup();
    vi.mocked(updateOperatorIdentity).mockResolvedValueOnce({ ...bodega, displayName: 'Bodega Central', email: 'bodega@correo.co', hasRecoveryEmail: true, loginIdentifier: 'bodega@correo.co' });
    render(manager());
    await screen.findByText('Zoe Pardo');
    await user.click(within(screen.getAllByRole('listitem')[1]!).getByRole('button', { name: 'Administrar acceso' }));
    expect(screen.getByRole('heading', { name: 'bodega' })).toBeTruthy();
    expect(field('Nombre del operador').value).toBe('bodega');
    expect(field('Correo del operador').value).toBe('');

    await user.type(field('Correo del operador'), alias.toUpperCase());
    await user.click(buttonNamed('Guardar nombre y correo'));
    expect(message()).toBe('Reemplaza el alias temporal por un correo real del operador.');
    expect(updateOperatorIdentity).not.toHaveBeenCalled();

    await user.clear(field('Correo del operador'));
    await user.type(field('Correo del operador'), 'Bodega@Correo.co');
    await user.clear(field('Nombre del operador'));
    await user.type(field('Nombre del operador'), ' Bodega Central ');
    await user.click(buttonNamed('Guardar nombre y correo'));
    expect(updateOperatorIdentity).toHaveBeenCalledWith('bodega', { displayName: 'Bodega Central', email: 'bodega@correo.co' }, tenantId);
    expect(await screen.findByText('Datos actualizados para Bodega Central. Su correo ya sirve para ingresar y recuperar la clave.')).toBeTruthy();
    expect(rowNames()).toEqual(['Zoe Pardo', 'Bodega Central', 'Óscar Ruiz']);
    expect(within(screen.getByRole('group', { name: 'Resumen de accesos' })).getByText('Alias por migrar').previousElementSibling?.textContent).toBe('0');
  });

  it('prefills a real e-mail, and replaces the password after both checks, emptying every field', async () => {
    const user = userEvent.setup();
    vi.mocked(resetOperatorPassword).mockResolvedValueOnce(zoe);
    render(manager());
    await screen.findByText('Zoe Pardo');
    await user.click(screen.getAllByRole('button', { name: 'Administrar acceso' })[0]!);
    expect(field('Correo del operador').value).toBe('zoe@correo.co');

    const typePasswords = async (password: string, confirmation: string) => {
      await user.clear(field('Nueva clave'));
      await user.type(field('Nueva clave'), password);
      // The confirmation field and its button share a name: the field is the input.
      const confirmationField = screen.getByLabelText('Confirmar nueva clave', { selector: 'input' });
      await user.clear(confirmationField);
      await user.type(confirmationField, confirmation);
      await user.click(screen.getByRole('button', { name: 'Confirmar nueva clave' }));
    };
    await typePasswords('12345', '12345');
    expect(message()).toBe('Usa una clave de al menos 6 caracteres.');
    await typePasswords('nueva-1', 'nueva-2');
    expect(message()).toBe('Las claves no coinciden.');
    expect(resetOperatorPassword).not.toHaveBeenCalled();
    await typePasswords('nueva-1', 'nueva-1');
    expect(resetOperatorPassword).toHaveBeenCalledWith('zoe', 'nueva-1', tenantId);
    expect(await screen.findByText('Clave actualizada para Zoe Pardo. Ya puede ingresar con su nueva clave.')).toBeTruthy();
    expect(document.querySelectorAll('input[type="password"]')).toHaveLength(0);

    await user.click(screen.getAllByRole('button', { name: 'Administrar acceso' })[0]!);
    expect([...document.querySelectorAll<HTMLInputElement>('input[type="password"]')].map((input) => input.value)).toEqual(['', '']);
  });
});
