// How the profile's typed values are kept, and what the document preview shows of them.
import { formatTaxId } from '../../core/theme/formatTaxId';
import type { BillingProfile } from '../../core/records/billingProfile';
import { presentationTexts } from './profileTexts';

export const remittancePrefixMaxLength = 12;

/** Upper case as typed, at most twelve characters. */
export function remittancePrefixFrom(typed: string): string {
  return typed.toLocaleUpperCase('es-CO').slice(0, remittancePrefixMaxLength);
}

/** The NIT's check digit: one digit; anything else typed is dropped. */
export function verificationDigitFrom(typed: string): string {
  return typed.replace(/\D/g, '').slice(0, 1);
}

export interface DocumentPreview {
  name: string;
  taxId: string;
  contact: string;
  website: string;
  socialMedia: string;
  footer: string;
}

export function documentPreviewOf(profile: BillingProfile): DocumentPreview {
  return {
    name: profile.tradeName.trim() || profile.businessName,
    taxId: formatTaxId(profile.taxId, profile.verificationDigit),
    contact: [profile.phone, profile.email].filter(Boolean).join(' · '),
    website: profile.website,
    socialMedia: profile.socialMedia,
    footer: profile.documentFooter.trim() || presentationTexts.defaultFooter,
  };
}
