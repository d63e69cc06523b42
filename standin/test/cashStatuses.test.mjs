import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { seededCashStatus } from '../src/cashStatuses.mjs';
import { demoTenant, signIn, startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// A register seeded as open since an earlier day must be dated in Bogota's
// calendar, so the sale screen's cash gate sees a shift left open.

after(stopStandIns);

const chapinero = demoTenant.cashBranches.find((branch) => branch.branchId === 'branch-chapinero');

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
      const status = seededCashStatus(chapinero, new Date(now));
      assert.equal(status.state, 'open');
      assert.deepEqual(
        { id: status.session.id, businessDate: status.session.businessDate, status: status.session.status },
        { id: 'session-chapinero-1', businessDate, status: 'open' },
        now,
      );
      assert.equal(status.session.openedAt, `${businessDate}T13:00:00.000Z`);
    }
  });

  it('are what the cash status answers after a start', async () => {
    const origin = await startStandIn({});
    const caja = await signIn(origin, 'caja');
    const status = async (branchId) => (await caja.api('GET', `/v1/cash-register/status?branchId=${branchId}`, demoTenant.id)).body;
    const yesterday = seededCashStatus(chapinero).session.businessDate;
    assert.equal((await status('branch-centro')).state, 'unopened');
    assert.deepEqual((await status('branch-chapinero')).session.businessDate, yesterday);
  });
});
