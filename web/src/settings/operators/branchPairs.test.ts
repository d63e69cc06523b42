// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { showsBranchAssignment, withBranchPair } from './branchPairs';

const ana = { userId: 'ana', branchId: 'centro' };
const anaSur = { userId: 'ana', branchId: 'sur' };
const luis = { userId: 'luis', branchId: 'centro' };

describe('the branch pairs of the sales reports', () => {
  it.each([
    ['ticking adds the pair at the end', [ana, luis], anaSur, true, [ana, luis, anaSur]],
    ['ticking a held pair keeps it once, in place', [ana, luis], ana, true, [ana, luis]],
    ['unticking removes only that pair', [ana, anaSur, luis], anaSur, false, [ana, luis]],
    ['unticking a pair not held changes nothing', [ana], luis, false, [ana]],
  ])('%s', (_case, pairs, pair, ticked, expected) => {
    expect(withBranchPair(pairs, pair, ticked)).toEqual(expected);
  });

  it.each([
    [true, false, true],
    [true, true, false],
    [false, false, false],
    [false, true, false],
  ])('with team sales %s and other branches %s, the assignment shows: %s', (operatorsCanViewTeamSales, operatorsCanViewOtherBranches, shown) => {
    expect(showsBranchAssignment({ operatorsCanViewTeamSales, operatorsCanViewOtherBranches, branches: [] })).toBe(shown);
  });
});
