import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { createOperator, getReportPermissions, listOperators, resetOperatorPassword, saveReportPermissions, updateOperatorIdentity } from './operatorRequests';

vi.mock('../../core/api/apiRequest', () => ({ apiRequest: vi.fn(), apiWrite: vi.fn() }));
vi.mock('../../core/bus/dataChangeBus', () => ({ publishDataChange: vi.fn() }));

const tenantId = 'tenant-demo';
const answered = { userId: 'u/1', displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.co', hasRecoveryEmail: true, loginIdentifier: 'laura.caja' };
const permissions = { operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: [{ userId: 'u/1', branchId: 'centro' }] };

beforeEach(() => {
  vi.mocked(apiRequest).mockReset();
  vi.mocked(apiWrite).mockReset().mockResolvedValue({ operator: answered });
  vi.mocked(publishDataChange).mockReset();
});

describe('the operator and permission requests', () => {
  it('reads both lists past the browser cache, and signs each operator in by e-mail', async () => {
    vi.mocked(apiRequest).mockResolvedValueOnce({ operators: [answered, { ...answered, userId: 'u2', email: '' }] });
    const operators = await listOperators(tenantId);
    expect(apiRequest).toHaveBeenLastCalledWith('/v1/settings/operators', tenantId, { cache: 'no-store' });
    expect(operators.map((operator) => operator.loginIdentifier)).toEqual(['laura@correo.co', 'laura.caja']);

    vi.mocked(apiRequest).mockResolvedValueOnce(permissions);
    expect(await getReportPermissions(tenantId)).toEqual(permissions);
    expect(apiRequest).toHaveBeenLastCalledWith('/v1/settings/permissions', tenantId, { cache: 'no-store' });
  });

  it('sends one list request for the reads that start while it is on its way, and a new one once it arrived or a write was made', async () => {
    const list = { operators: [answered] };
    const waiting: ((value: typeof list) => void)[] = [];
    const answer = (value: typeof list) => waiting.splice(0).forEach((resolve) => resolve(value));
    vi.mocked(apiRequest).mockImplementation(() => new Promise((resolve) => waiting.push(resolve)));
    // "Accesos de operadores" and "Permisos" open together.
    const [access, permissionsSection] = [listOperators(tenantId), listOperators(tenantId)];
    answer(list);
    expect(await access).toEqual(await permissionsSection);
    expect(apiRequest).toHaveBeenCalledTimes(1);

    const afterArrival = listOperators(tenantId);
    answer(list);
    await afterArrival;
    expect(apiRequest).toHaveBeenCalledTimes(2);

    const beforeWrite = listOperators(tenantId);
    await resetOperatorPassword('u/1', 'nueva-1', tenantId);
    const afterWrite = listOperators(tenantId);
    expect(apiRequest).toHaveBeenCalledTimes(4);
    answer(list);
    await Promise.all([beforeWrite, afterWrite]);
  });

  it.each([
    ['creates', () => createOperator({ displayName: 'Laura Gómez', email: 'laura@correo.co', password: 'secreta1', username: 'laura.caja' }, tenantId), 'POST', '/v1/settings/operators', { displayName: 'Laura Gómez', email: 'laura@correo.co', password: 'secreta1', username: 'laura.caja' }],
    ['updates the identity of', () => updateOperatorIdentity('u/1', { displayName: 'Laura', email: 'laura@correo.co' }, tenantId), 'PATCH', '/v1/settings/operators/u%2F1/identity', { displayName: 'Laura', email: 'laura@correo.co' }],
    ['replaces the password of', () => resetOperatorPassword('u/1', 'nueva-1', tenantId), 'PUT', '/v1/settings/operators/u%2F1/password', { password: 'nueva-1' }],
  ])('%s an operator and answers the normalised account', async (_case, send, method, path, body) => {
    const operator = await send();
    expect(apiWrite).toHaveBeenCalledWith(method, path, tenantId, body);
    expect(operator.loginIdentifier).toBe('laura@correo.co');
    expect(publishDataChange).not.toHaveBeenCalled();
  });

  it('tells the sales readers of saved permissions, and only once they are saved', async () => {
    vi.mocked(apiWrite).mockResolvedValueOnce(permissions);
    expect(await saveReportPermissions(permissions, tenantId)).toEqual(permissions);
    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/permissions', tenantId, permissions);
    expect(publishDataChange).toHaveBeenCalledWith(tenantId, ['sales']);

    vi.mocked(publishDataChange).mockClear();
    vi.mocked(apiWrite).mockRejectedValueOnce(new Error('Sin conexión.'));
    await expect(saveReportPermissions(permissions, tenantId)).rejects.toThrow('Sin conexión.');
    expect(publishDataChange).not.toHaveBeenCalled();
  });
});
