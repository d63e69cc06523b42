// The tenant's fiscal and document identity, as documents print it.

/** The formats a document can start in: labels are only for packages. */
export type DocumentPrintFormat = 'ticket' | 'letter';

export interface BillingProfile {
  /** Legal name (razón social) from the RUT. */
  businessName: string;
  /** NIT without the check digit. */
  taxId: string;
  verificationDigit: string;
  taxpayerType: string;
  identificationType: string;
  /** CIIU code. */
  economicActivityCode: string;
  taxResponsibilities: string;
  address: string;
  city: string;
  department: string;
  country: string;
  /** Name shown on documents; they fall back to businessName when empty. */
  tradeName: string;
  phone: string;
  email: string;
  website: string;
  socialMedia: string;
  defaultPrintFormat: DocumentPrintFormat;
  documentFooter: string;
  remittancePrefix: string;
  electronicPrefix: string;
  invoiceResolutionNumber: string;
  /** YYYY-MM-DD dates of the numbering authorization; empty when there is none. */
  invoiceAuthorizationDate: string;
  invoiceAuthorizationFrom: string;
  invoiceAuthorizationTo: string;
  invoiceRangeFrom: number;
  invoiceRangeTo: number;
}

export const billingProfileDefaults: Readonly<BillingProfile> = Object.freeze({
  businessName: '',
  taxId: '',
  verificationDigit: '',
  taxpayerType: '',
  identificationType: '',
  economicActivityCode: '',
  taxResponsibilities: '',
  address: '',
  city: 'Bogotá',
  department: '',
  country: 'Colombia',
  tradeName: '',
  phone: '',
  email: '',
  website: '',
  socialMedia: '',
  defaultPrintFormat: 'ticket',
  documentFooter: '',
  remittancePrefix: 'REM',
  electronicPrefix: 'FE',
  invoiceResolutionNumber: '',
  invoiceAuthorizationDate: '',
  invoiceAuthorizationFrom: '',
  invoiceAuthorizationTo: '',
  invoiceRangeFrom: 1,
  invoiceRangeTo: 1,
});

/** A complete profile: the server's keys laid over the defaults; a missing or non-object value gives the defaults. */
export function withBillingProfileDefaults(profile: unknown): BillingProfile {
  const given = profile !== null && typeof profile === 'object' ? (profile as Partial<BillingProfile>) : {};
  return { ...billingProfileDefaults, ...given };
}
