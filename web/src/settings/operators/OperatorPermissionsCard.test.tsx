import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { defaultOperatorModules, loadOperatorModules, saveOperatorModules, type OperatorModules } from '../../core/workspace/operatorModules';
import type { OperatorAccount, ReportPermissions } from './operatorRecords';
import { getReportPermissions, listOperators, saveReportPermissions } from './operatorRequests';
import { OperatorPermissionsCard } from './OperatorPermissionsCard';

// The card with its three reads and two saves faked: what it shows as each read arrives or fails,
// and what each save sends.
vi.mock('../../core/workspace/operatorModules', async (original) => ({
  ...(await original<typeof import('../../core/workspace/operatorModules')>()),
  loadOperatorModules: vi.fn(),
  saveOperatorModules: vi.fn(),
}));
vi.mock('./operatorRequests', () => ({ getReportPermissions: vi.fn(), listOperators: vi.fn(), saveReportPermissions: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));

const tenantId = 'tenant-demo';
const branches = [
  { id: 'centro', name: 'Sede Centro', isDefault: true },
  { id: 'sur', name: 'Sede Sur' },
];
const laura: OperatorAccount = { userId: 'laura', displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.co', hasRecoveryEmail: true, loginIdentifier: 'laura@correo.co' };
const closed: ReportPermissions = { operatorsCanViewTeamSales: false, operatorsCanViewOtherBranches: false, branches: [] };

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const card = (isActive = true) => <OperatorPermissionsCard tenantId={tenantId} branches={branches} isActive={isActive} />;
const switchNamed = (name: string) => screen.getByRole<HTMLInputElement>('switch', { name });
const buttonNamed = (name: string) => screen.getByRole<HTMLButtonElement>('button', { name });

beforeEach(() => {
  vi.mocked(getReportPermissions).mockReset().mockResolvedValue(closed);
  vi.mocked(loadOperatorModules).mockReset().mockResolvedValue({ ...defaultOperatorModules });
  vi.mocked(listOperators).mockReset().mockResolvedValue([laura]);
  vi.mocked(saveReportPermissions).mockReset().mockImplementation(async (permissions) => permissions);
  vi.mocked(saveOperatorModules).mockReset().mockImplementation(async (_tenant, modules) => modules);
  vi.mocked(publishDataChange).mockReset();
});

describe('the permissions card', () => {
  it('waits in a small card, and when both reads fail offers one retry that reads all three again', async () => {
    vi.mocked(getReportPermissions).mockRejectedValueOnce(new Error('caído'));
    vi.mocked(loadOperatorModules).mockRejectedValueOnce(new Error('caído'));
    render(card());
    expect(screen.getByText('Cargando permisos…')).toBeTruthy();
    expect(await screen.findByText('No pudimos cargar la información de reportes. Intenta de nuevo.')).toBeTruthy();
    expect(document.querySelector('.operator-permissions-card')).toBeNull();

    await userEvent.click(buttonNamed('Reintentar'));
    expect(await screen.findByRole('switch', { name: 'Nueva venta' })).toBeTruthy();
    expect(getReportPermissions).toHaveBeenCalledTimes(2);
    expect(loadOperatorModules).toHaveBeenCalledTimes(2);
    expect(listOperators).toHaveBeenCalledTimes(2);
  });

  it('shows the eleven switches in order and saves them with the hidden catalogue switch untouched', async () => {
    const stored: OperatorModules = { ...defaultOperatorModules, catalog: true };
    vi.mocked(loadOperatorModules).mockResolvedValue(stored);
    render(card());
    await screen.findByRole('switch', { name: 'Cuadre de caja' });
    const moduleSwitches = screen.getAllByRole('switch').slice(0, 11);
    expect(moduleSwitches.map((control) => control.getAttribute('aria-label'))).toEqual([
      'Nueva venta', 'Pedidos y rutas', 'Devoluciones', 'Mis clientes y Cartera', 'Permitir a operadores anular abonos', 'Anticipos',
      'Cuadre de caja', 'Inventario', 'Entrada y salida de productos', 'Traslados entre bodegas', 'Reporte de ventas',
    ]);
    expect(screen.getAllByRole('switch')).toHaveLength(13);

    await userEvent.click(switchNamed('Cuadre de caja'));
    expect(saveOperatorModules).not.toHaveBeenCalled();
    await userEvent.click(buttonNamed('Guardar módulos del equipo'));
    expect(saveOperatorModules).toHaveBeenCalledWith(tenantId, { ...stored, cash: false });
    expect(publishDataChange).toHaveBeenCalledWith(tenantId, ['operator-modules']);
    expect(await screen.findByText('Módulos del equipo guardados. Dirección conserva acceso completo.')).toBeTruthy();
  });

  it('keeps the edited switches after a failed save, and holds the switches and the button while saving', async () => {
    const save = deferred<OperatorModules>();
    vi.mocked(saveOperatorModules).mockReturnValueOnce(save.promise.then(() => Promise.reject(new Error('red'))));
    render(card());
    await userEvent.click(await screen.findByRole('switch', { name: 'Inventario' }));
    await userEvent.click(buttonNamed('Guardar módulos del equipo'));
    expect(buttonNamed('Guardando…').disabled).toBe(true);
    expect(switchNamed('Inventario').disabled).toBe(true);
    await act(async () => save.resolve(defaultOperatorModules));
    expect(screen.getByText('No pudimos guardar los módulos. Revisa tu conexión e intenta de nuevo.')).toBeTruthy();
    expect(switchNamed('Inventario').checked).toBe(true);
    expect(publishDataChange).not.toHaveBeenCalled();
  });

  it('assigns branches only with team sales on and other branches off, keeping the pairs while hidden', async () => {
    vi.mocked(getReportPermissions).mockResolvedValue({ operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: [{ userId: 'laura', branchId: 'centro' }] });
    render(card());
    const group = await screen.findByRole('group', { name: 'Laura Gómez' });
    expect(within(group).getByRole<HTMLInputElement>('checkbox', { name: 'Sede Centro' }).checked).toBe(true);
    await userEvent.click(within(group).getByRole('checkbox', { name: 'Sede Sur' }));

    await userEvent.click(switchNamed('Ver ventas de otras sucursales en reportes'));
    expect(screen.queryByRole('group', { name: 'Laura Gómez' })).toBeNull();
    await userEvent.click(buttonNamed('Guardar permisos'));
    expect(saveReportPermissions).toHaveBeenCalledWith(
      { operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: true, branches: [{ userId: 'laura', branchId: 'centro' }, { userId: 'laura', branchId: 'sur' }] },
      tenantId,
    );
    expect(await screen.findByText('¡Listo! Tu equipo tiene la información que necesita para vender.')).toBeTruthy();
  });

  it('without the operator names still saves the general switches, with empty branch groups', async () => {
    vi.mocked(getReportPermissions).mockResolvedValue({ ...closed, operatorsCanViewTeamSales: true });
    vi.mocked(listOperators).mockRejectedValue(new Error('unexpected error'));
    render(card());
    expect(await screen.findByText('No pudimos cargar los nombres del equipo. Puedes guardar los permisos generales; reintenta para asignar sucursales.')).toBeTruthy();
    expect(screen.getByRole('group', { name: 'Sucursales que puede consultar cada operador' }).querySelectorAll('input')).toHaveLength(0);
    await userEvent.click(buttonNamed('Guardar permisos'));
    await userEvent.click(buttonNamed('Guardar módulos del equipo'));
    expect(saveReportPermissions).toHaveBeenCalledWith({ ...closed, operatorsCanViewTeamSales: true }, tenantId);
    expect(saveOperatorModules).toHaveBeenCalledWith(tenantId, defaultOperatorModules);
  });

  it('shows the server\'s refusal of the permissions, and keeps the save off while the permissions are missing', async () => {
    vi.mocked(getReportPermissions).mockRejectedValueOnce(new Error('caído'));
    render(card());
    await screen.findByRole('switch', { name: 'Nueva venta' });
    expect(await screen.findByText('No pudimos cargar la información de reportes. Intenta de nuevo.')).toBeTruthy();
    expect(buttonNamed('Guardar permisos').disabled).toBe(true);
    await userEvent.click(buttonNamed('Reintentar'));
    await screen.findByRole('switch', { name: 'Ver ventas de otros operadores en reportes' });
    vi.mocked(saveReportPermissions).mockRejectedValueOnce(new Error('Ese operador no pertenece a la empresa.'));
    await userEvent.click(buttonNamed('Guardar permisos'));
    expect(await screen.findByText('Ese operador no pertenece a la empresa.')).toBeTruthy();
  });

  it('offers "Reintentar módulos" while only the switches are missing, and keeps their save off', async () => {
    vi.mocked(loadOperatorModules).mockRejectedValueOnce(new Error('caído'));
    render(card());
    expect(await screen.findByText('No pudimos cargar los módulos del equipo. Reintenta.')).toBeTruthy();
    expect(screen.queryByRole('switch', { name: 'Nueva venta' })).toBeNull();
    expect(buttonNamed('Guardar módulos del equipo').disabled).toBe(true);
    expect(buttonNamed('Guardar permisos').disabled).toBe(false);
    await userEvent.click(buttonNamed('Reintentar módulos'));
    expect(await screen.findByRole('switch', { name: 'Nueva venta' })).toBeTruthy();
    expect(buttonNamed('Guardar módulos del equipo').disabled).toBe(false);
    expect(screen.queryByText('No pudimos cargar los módulos del equipo. Reintenta.')).toBeNull();
  });

  it('drops answers that arrive after the tab was left', async () => {
    const permissions = deferred<ReportPermissions>();
    const modules = deferred<OperatorModules>();
    vi.mocked(getReportPermissions).mockReturnValueOnce(permissions.promise);
    vi.mocked(loadOperatorModules).mockReturnValueOnce(modules.promise);
    const view = render(card());
    view.rerender(card(false));
    await act(async () => {
      permissions.resolve(closed);
      modules.resolve(defaultOperatorModules);
    });
    expect(screen.getByText('Cargando permisos…')).toBeTruthy();
  });
});
