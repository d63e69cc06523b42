// The checks each step runs before it sends; each answers the message to show, or null.
import type { DianActivationConfiguration, DianActivationFields, DianProtectedInputs } from './dianActivationRecords';
import { dianWizardTexts as texts, step2MissingLabels, step3MissingLabels } from './dianWizardTexts';

const isBlank = (text: string) => !text.trim();
const onlyDigits = /^\d+$/;

function missingMessage(items: string[]): string | null {
  return items.length ? `${texts.missingPrefix}${items.join(', ')}.` : null;
}

export function softwareStepProblem(fields: DianActivationFields): string | null {
  const missing: string[] = [];
  if (!fields.softwareModeAssociated) missing.push(step2MissingLabels.softwareModeAssociated);
  for (const key of ['softwareId', 'testSetId', 'testPrefix', 'testAuthorizationNumber', 'testRangeFrom', 'testRangeTo', 'testValidFrom', 'testValidUntil'] as const) {
    if (isBlank(fields[key])) missing.push(step2MissingLabels[key]);
  }
  const missingText = missingMessage(missing);
  if (missingText) return missingText;
  if (!onlyDigits.test(fields.testRangeFrom) || !onlyDigits.test(fields.testRangeTo)) return texts.rangesDigitsOnly;
  // The portal's ranges may exceed what a double holds exactly.
  if (BigInt(fields.testRangeFrom) > BigInt(fields.testRangeTo)) return texts.rangeOrder;
  const atLeast = (value: number, least: number) => Number.isInteger(value) && value >= least;
  if (!atLeast(fields.testRequiredInvoices, 1) || !atLeast(fields.testRequiredCreditNotes, 0) || !atLeast(fields.testRequiredDebitNotes, 0)) {
    return texts.requiredCounts;
  }
  return null;
}

export function protectedStepProblem(fields: DianActivationFields, stored: DianActivationConfiguration, typed: DianProtectedInputs): string | null {
  const missing: string[] = [];
  if (!stored.hasSoftwarePin && !typed.softwarePin) missing.push(step3MissingLabels.softwarePin);
  if (!stored.hasTechnicalKey && !typed.technicalKey) missing.push(step3MissingLabels.technicalKey);
  if (!stored.hasCertificate && !typed.certificateBase64) missing.push(step3MissingLabels.certificate);
  if (!stored.hasCertificatePassword && !typed.certificatePassword) missing.push(step3MissingLabels.certificatePassword);
  if (!stored.issuerProfileReady && !/^\d{5}$/.test(fields.issuerCityCode)) missing.push(step3MissingLabels.issuerCityCode);
  return missingMessage(missing);
}

const certificateByteLimit = 280_000;

/** Why a chosen file cannot be the signing certificate, or null when it may be read. */
export function certificateFileProblem(file: { name: string; size: number }): string | null {
  const dot = file.name.lastIndexOf('.');
  const extension = dot < 0 ? '' : file.name.slice(dot + 1).toLowerCase();
  if (extension !== 'p12' && extension !== 'pfx') return texts.certificateKind;
  if (file.size > certificateByteLimit) return texts.certificateSize;
  return null;
}

/** The standard base64 of a data URL: everything after its first comma. */
export function base64OfDataUrl(dataUrl: string): string {
  return dataUrl.slice(dataUrl.indexOf(',') + 1);
}
