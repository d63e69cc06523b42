import type { RutFields } from '../../documentReading/rut/rutFields';
import type { SetupDraft } from '../draft/setupDraft';

type RutDraftField =
  | 'address'
  | 'businessEmail'
  | 'city'
  | 'department'
  | 'economicActivityCode'
  | 'identificationType'
  | 'legalName'
  | 'nit'
  | 'taxResponsibilities'
  | 'taxpayerType'
  | 'verificationDigit'
  | 'businessName'
  | 'phone';

/**
 * What a read RUT changes in the draft. The identity fields follow the document even when it left one
 * empty; the business's own name prefers the trade name and never falls to blank while one is typed,
 * and a phone the document lacks keeps the one typed.
 */
export function rutDraftFields(fields: RutFields, draft: Pick<SetupDraft, 'businessName' | 'phone'>): Pick<SetupDraft, RutDraftField> {
  return {
    address: fields.address,
    businessEmail: fields.businessEmail,
    city: fields.city,
    department: fields.department,
    economicActivityCode: fields.economicActivityCode,
    identificationType: fields.identificationType,
    legalName: fields.legalName,
    nit: fields.nit,
    taxResponsibilities: fields.taxResponsibilities,
    taxpayerType: fields.taxpayerType,
    verificationDigit: fields.verificationDigit,
    businessName: fields.tradeName || draft.businessName || fields.legalName,
    phone: fields.phone || draft.phone,
  };
}
