import type { DianActivationConfiguration } from './dianActivationRecords';

export type DianStep = 1 | 2 | 3 | 4 | 5;

const isBlank = (text: string | undefined) => !text?.trim();

function hasTestNumbering(configuration: DianActivationConfiguration): boolean {
  const { testAuthorizationNumber, testPrefix, testRangeFrom, testRangeTo, testValidFrom, testValidUntil } = configuration;
  return ![testAuthorizationNumber, testPrefix, testRangeFrom, testRangeTo, testValidFrom, testValidUntil].some(isBlank);
}

/** The first step the stored record leaves incomplete; step 5 is only reached by choice. */
export function pendingDianStep(configuration: DianActivationConfiguration): DianStep {
  if (!configuration.portalAccessConfirmed) return 1;
  if (!configuration.softwareModeAssociated || isBlank(configuration.softwareId) || isBlank(configuration.testSetId) || !hasTestNumbering(configuration)) {
    return 2;
  }
  const { hasSoftwarePin, hasTechnicalKey, hasCertificate, hasCertificatePassword, issuerProfileReady } = configuration;
  if (![hasSoftwarePin, hasTechnicalKey, hasCertificate, hasCertificatePassword, issuerProfileReady].every(Boolean)) return 3;
  return 4;
}
