// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { blankDianConfiguration, type DianActivationConfiguration } from './dianActivationRecords';
import { pendingDianStep } from './pendingDianStep';

const complete: DianActivationConfiguration = {
  ...blankDianConfiguration('tenant-demo'),
  portalAccessConfirmed: true,
  softwareModeAssociated: true,
  softwareId: 'sw-1',
  testSetId: 'ts-1',
  testAuthorizationNumber: '18760000001',
  testPrefix: 'SETP',
  testRangeFrom: '990000000',
  testRangeTo: '995000000',
  testValidFrom: '2026-01-01',
  testValidUntil: '2027-01-01',
  hasSoftwarePin: true,
  hasTechnicalKey: true,
  hasCertificate: true,
  hasCertificatePassword: true,
  issuerProfileReady: true,
};

describe('pendingDianStep', () => {
  it.each<[string, Partial<DianActivationConfiguration>, number]>([
    ['a blank record', blankDianConfiguration('tenant-demo'), 1],
    ['every step complete', {}, 4],
    ['the portal confirmed but no TestSet ID', { testSetId: '' }, 2],
    ['a test numbering field only blanks', { testValidUntil: '   ' }, 2],
    ['the software not associated', { softwareModeAssociated: false }, 2],
    ['the portal unconfirmed although the rest is stored', { portalAccessConfirmed: false }, 1],
    ['no stored certificate password', { hasCertificatePassword: false }, 3],
    ['the fiscal profile not ready', { issuerProfileReady: false }, 3],
  ])('%s opens at step %i', (_case, changes, step) => {
    expect(pendingDianStep({ ...complete, ...changes })).toBe(step);
  });
});
