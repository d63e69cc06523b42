import type { DianPreflightResult } from './dianActivationRecords';
import { dianWizardTexts as texts } from './dianWizardTexts';

// Business dates are Bogotá's: a certificate ending at 02:00 UTC ends the evening before there.
const numericBogotaDate = new Intl.DateTimeFormat('es-CO', { timeZone: 'America/Bogota', day: 'numeric', month: 'numeric', year: 'numeric' });

/** The notice of a passed validation, or null when the answer does not confirm this tenant. */
export function preflightNotice(result: DianPreflightResult, tenantId: string): string | null {
  if (result.tenantId !== tenantId || !result.ready) return null;
  const validUntil = numericBogotaDate.format(new Date(result.certificate.validUntil));
  return `${result.notice} ${texts.certificateValidUntil}${validUntil}.`;
}
