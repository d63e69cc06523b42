import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { numericDateText } from '../../../core/dates/spanishDateTexts';
import type { DianPreflightResult } from './dianActivationRecords';
import { dianWizardTexts as texts } from './dianWizardTexts';

/** The notice of a passed validation, or null when the answer does not confirm this tenant. */
export function preflightNotice(result: DianPreflightResult, tenantId: string): string | null {
  if (result.tenantId !== tenantId || !result.ready) return null;
  // Business dates are Bogotá's: a certificate ending at 02:00 UTC ends the evening before there.
  const validUntil = numericDateText(bogotaCalendarParts(new Date(result.certificate.validUntil)));
  return `${result.notice} ${texts.certificateValidUntil}${validUntil}.`;
}
