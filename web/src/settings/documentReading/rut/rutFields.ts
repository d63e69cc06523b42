/** What a business's tax registration form (RUT) proposes for the setup's business step; '' when not found. */
export interface RutFields {
  nit: string;
  verificationDigit: string;
  legalName: string;
  tradeName: string;
  taxpayerType: string;
  identificationType: string;
  department: string;
  city: string;
  address: string;
  businessEmail: string;
  phone: string;
  economicActivityCode: string;
  taxResponsibilities: string;
}
