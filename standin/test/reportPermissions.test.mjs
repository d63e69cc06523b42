import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { demoTenant, fixture, otherTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// What the sales reports show the operators, and the operator switches' row
// that the owner's save updates: it must exist for every tenant.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const userId = (username) => fixture.users.find((user) => user.username === username).id;
const [centro, chapinero] = demoTenant.commercialBootstrap.branches.map((branch) => branch.id);
const read = (user = owner) => user.api('GET', '/v1/settings/permissions', demoTenant.id);
const save = (body, user = owner) => user.api('PUT', '/v1/settings/permissions', demoTenant.id, body);
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

const defaults = { operatorsCanViewTeamSales: false, operatorsCanViewOtherBranches: false, branches: [] };

describe('report permissions', () => {
  it('start closed and keep what the owner saves, a repeated pair once', async () => {
    assert.deepEqual((await read()).body, defaults);
    const pairs = [{ userId: userId('caja'), branchId: chapinero }, { userId: userId('bodega'), branchId: centro }];
    const answer = await save({ operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: [...pairs, { ...pairs[0] }] });
    const saved = { operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: pairs };
    assert.deepEqual(answer.body, saved);
    assert.deepEqual((await read()).body, saved);
    assert.deepEqual((await owner.api('GET', '/v1/settings/permissions', otherTenant.id)).body, defaults);
  });

  it('refuse pairs that name no operator or branch of the tenant, and malformed records, whole', async () => {
    const valid = { operatorsCanViewTeamSales: true, operatorsCanViewOtherBranches: false, branches: [{ userId: userId('caja'), branchId: centro }] };
    const withPair = (pair) => ({ ...valid, branches: [...valid.branches, pair] });
    const cases = [
      [withPair({ userId: userId('direccion'), branchId: centro }), 'Una sucursal está asignada a alguien que no es operador de esta empresa.'],
      [withPair({ userId: 'nadie', branchId: centro }), 'Una sucursal está asignada a alguien que no es operador de esta empresa.'],
      [withPair({ userId: userId('caja'), branchId: otherTenant.commercialBootstrap.branches[0].id }), 'Una de las sucursales asignadas no existe en esta empresa.'],
      [withPair(null), 'Una sucursal está asignada a alguien que no es operador de esta empresa.'],
      [{ ...valid, branches: undefined }, 'Indica las sucursales de cada operador como una lista.'],
      [{ ...valid, operatorsCanViewTeamSales: 'true' }, 'Cada permiso de reportes debe estar activado o desactivado.'],
    ];
    for (const [body, message] of cases) assert.deepEqual(errorOf(await save(body)), { status: 400, message }, JSON.stringify(body));
    assert.deepEqual((await read()).body, defaults);
  });

  it('are the managers\' alone (403 for an operator)', async () => {
    assert.equal((await read(caja)).status, 403);
    assert.equal((await save({ ...defaults, operatorsCanViewTeamSales: true }, caja)).status, 403);
    assert.deepEqual((await read()).body, defaults);
  });
});

describe('operator switches row', () => {
  it('exists for every tenant, so the owner\'s save updates one row and reads it back', async () => {
    for (const tenant of [demoTenant, otherTenant]) {
      const answer = await owner.rest('PATCH', `tenant_operator_module_visibility?tenant_id=eq.${tenant.id}&select=visible_modules`, {
        visible_modules: { sales: true, cash: false, catalog: true },
        updated_at: '2026-12-16T09:00:00.000Z',
      });
      assert.equal(answer.status, 204, tenant.name);
      const rows = await owner.rest('GET', `tenant_operator_module_visibility?tenant_id=eq.${tenant.id}&select=visible_modules`);
      assert.deepEqual(rows.body, [{ visible_modules: { sales: true, cash: false, catalog: true } }], tenant.name);
    }
  });
});
