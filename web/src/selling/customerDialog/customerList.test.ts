import { describe, expect, it } from 'vitest';
import { customerRecord as customer } from '../../test-support/customerRecords';
import type { Customer } from '../records/customer';
import { acquirerDigits, customerListEntries, needsCompletion } from './customerList';

const andres = customer('c-andres', 'Andrés Mejía', '80012345');
const lucia = customer('c-lucia', 'Lucía Restrepo', '1020304050');
const tornillo = customer('legacy-tornillo', 'Ferretería El Tornillo', '', { legacyProfileId: 'legacy-tornillo' });
const anaMaria = customer('c-ana', 'Ana María Ríos', '52123456');
const shown = [andres, lucia, tornillo];
const names = (entries: Customer[]) => entries.map((entry) => entry.name);

describe('customerListEntries', () => {
  it.each([
    ['an empty query keeps every loaded customer', null, '', true, ['Andrés Mejía', 'Lucía Restrepo', 'Ferretería El Tornillo']],
    ['a query filters name and document, upper or lower case', null, 'ANDRÉS', true, ['Andrés Mejía']],
    ['a document part matches', null, '0203', true, ['Lucía Restrepo']],
    ['accents are not folded', null, 'andres', true, []],
    ['an empty server answer leaves the loaded list', [], 'luc', true, ['Lucía Restrepo']],
    [
      'server results replace the loaded ones, after the imported customers',
      [anaMaria, andres],
      'a',
      true,
      ['Ferretería El Tornillo', 'Ana María Ríos', 'Andrés Mejía'],
    ],
    ['outside the legacy tenant imported customers are not kept', [anaMaria, andres], 'a', false, ['Ana María Ríos', 'Andrés Mejía']],
  ])('%s', (_case, serverResults, query, legacyTenant, expected) => {
    expect(names(customerListEntries(shown, serverResults, query, legacyTenant))).toEqual(expected);
  });

  it('lists a customer once: the later record wins, the first position stays', () => {
    const linked = customer('c-andres', 'Andrés Mejía', '80012345', { legacyProfileId: 'legacy-andres', outstandingBalanceCop: 30_000 });
    const entries = customerListEntries([linked, lucia], [anaMaria, andres], '', true);
    expect(entries).toEqual([andres, anaMaria]);
  });
});

describe('needsCompletion', () => {
  it.each([
    ['an unlinked import on the legacy tenant', tornillo, true, true],
    ['the same elsewhere', tornillo, false, false],
    ['a linked import', customer('c-andina', 'Comercial Andina', '9001', { legacyProfileId: 'legacy-andina' }), true, false],
    ['an ordinary customer', andres, true, false],
  ])('%s: %s', (_case, entry, legacyTenant, expected) => {
    expect(needsCompletion(entry, legacyTenant)).toBe(expected);
  });
});

describe('acquirerDigits', () => {
  it.each([
    ['900.555.111-2', '9005551112'],
    ['CC 80 012 345', '80012345'],
    ['Andrés', ''],
    ['12', '12'],
  ])('%j → %j', (query, digits) => {
    expect(acquirerDigits(query)).toBe(digits);
  });
});
