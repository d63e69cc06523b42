// A supplier as the purchasing pages read it, and the body that creates one.
export type SupplierPersonType = 'legal' | 'natural';
export type SupplierIdentificationType = 'nit' | 'cedula_ciudadania' | 'cedula_extranjeria' | 'pasaporte' | 'otro';

export interface CreateSupplierRequest {
  personType: SupplierPersonType;
  identificationType: SupplierIdentificationType;
  name: string;
  identificationNumber: string;
  verificationDigit: string;
  address: string;
  city: string;
  department: string;
  email: string;
  phone: string;
  country: string;
  defaultCreditDays: number;
  economicActivityCode: string;
  contactName: string;
  vatResponsible: boolean;
  invoicesRequired: boolean;
  taxResponsibilities: string;
  notes: string;
}

export interface Supplier extends Partial<Omit<CreateSupplierRequest, 'name' | 'identificationNumber'>> {
  id: string;
  name: string;
  identificationNumber: string;
  /** Absent when the supplier gives no credit terms of its own. */
  defaultCreditDays?: number;
}

export interface CreateSupplierResponse {
  supplier: Supplier;
}

/** Every field is sent; these are the values a new supplier starts with. */
export function newSupplierRequest(): CreateSupplierRequest {
  return {
    personType: 'legal',
    identificationType: 'nit',
    name: '',
    identificationNumber: '',
    verificationDigit: '',
    address: '',
    city: '',
    department: '',
    email: '',
    phone: '',
    country: 'Colombia',
    defaultCreditDays: 0,
    economicActivityCode: '',
    contactName: '',
    vatResponsible: false,
    invoicesRequired: true,
    taxResponsibilities: '',
    notes: '',
  };
}

export const supplierPersonTypes: readonly { value: SupplierPersonType; label: string }[] = [
  { value: 'legal', label: 'Jurídica' },
  { value: 'natural', label: 'Natural' },
];

export const supplierIdentificationTypes: readonly { value: SupplierIdentificationType; label: string }[] = [
  { value: 'nit', label: 'NIT' },
  { value: 'cedula_ciudadania', label: 'Cédula de ciudadanía' },
  { value: 'cedula_extranjeria', label: 'Cédula de extranjería' },
  { value: 'pasaporte', label: 'Pasaporte' },
  { value: 'otro', label: 'Otro' },
];
