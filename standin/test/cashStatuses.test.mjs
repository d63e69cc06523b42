import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { seedCashRegisters } from '../src/api/cash/cashShifts.mjs';
import { demoTenant, signIn, startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// The status of a branch's register as the page and the sale screen's cash gate
// read it before anything happens: a register seeded as open since an earlier
// day must be dated in Bogota's calendar, and a branch without an authorised
// initial balance cannot open until an owner authorises one.

after(stopStandIns);

describe('seeded cash statuses', () => {
  it('date a register open since yesterday by the Bogota calendar, also where UTC is already a day ahead', () => {
    const cases = [
      // 22:30 in Bogota on 1 March, already 2 March in UTC.
      ['2025-03-02T03:30:00Z', '2025-02-28'],
      ['2025-03-01T15:00:00Z', '2025-02-28'],
      // 00:10 in Bogota on 1 January.
      ['2025-01-01T05:10:00Z', '2024-12-31'],
    ];
    for (const [now, businessDate] of cases) {
      const { session } = seedCashRegisters(demoTenant.cashBranches, new Date(now)).get('branch-chapinero').shifts[0];
      assert.deepEqual(
        { id: session.id, businessDate: session.businessDate, status: session.status, openedAt: session.openedAt },
        { id: 'session-chapinero-1', businessDate, status: 'open', openedAt: `${businessDate}T13:00:00.000Z` },
        now,
      );
    }
  });

  it('answer each branch by its register and the user, and 404 for a branch the tenant lacks', async () => {
    const origin = await startStandIn({});
    const caja = await signIn(origin, 'caja');
    const owner = await signIn(origin, 'direccion');
    const status = async (user, branchId) => (await user.api('GET', `/v1/cash-register/status?branchId=${branchId}`, demoTenant.id)).body;
    const flags = ({ state, expectedOpeningCop, initialBalanceCop, initialBalanceConfigured, initialBalanceRequired, canSetInitialBalance }) => ({
      state,
      expectedOpeningCop,
      initialBalanceCop,
      initialBalanceConfigured,
      initialBalanceRequired,
      canSetInitialBalance,
    });
    const centro = await status(caja, 'branch-centro');
    assert.deepEqual(flags(centro), {
      state: 'unopened',
      expectedOpeningCop: 200000,
      initialBalanceCop: 200000,
      initialBalanceConfigured: true,
      initialBalanceRequired: false,
      canSetInitialBalance: false,
    });
    assert.equal(centro.session, undefined);
    assert.deepEqual([centro.documents, centro.dailySummary.branchName, centro.settings.allowCashDifference], [[], 'Sede Centro', true]);
    const pending = {
      state: 'unopened',
      expectedOpeningCop: 0,
      initialBalanceCop: 0,
      initialBalanceConfigured: false,
      initialBalanceRequired: true,
    };
    assert.deepEqual(flags(await status(caja, 'branch-sur')), { ...pending, canSetInitialBalance: false });
    assert.deepEqual(flags(await status(owner, 'branch-sur')), { ...pending, canSetInitialBalance: true });
    const yesterday = seedCashRegisters(demoTenant.cashBranches, new Date()).get('branch-chapinero').shifts[0].session.businessDate;
    assert.equal((await status(caja, 'branch-chapinero')).session.businessDate, yesterday);
    const unknown = await caja.api('GET', '/v1/cash-register/status?branchId=branch-luna', demoTenant.id);
    assert.deepEqual([unknown.status, unknown.body.error.message], [404, 'Sede no encontrada.']);
  });
});
