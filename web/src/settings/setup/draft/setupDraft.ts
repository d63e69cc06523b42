import { newSetupUser, type SetupUser } from './setupUser';

export type SetupCashRule = 'shift' | 'daily';
export type SetupPrintFormat = 'ticket' | 'letter';
export type SetupElectronicInvoice = 'activate' | 'already-active' | 'later';

/** Everything the wizard collects before the tenant is created. Amounts and terms stay as typed text. */
export interface SetupDraft {
  users: SetupUser[];
  businessName: string;
  legalName: string;
  taxpayerType: string;
  identificationType: string;
  nit: string;
  verificationDigit: string;
  department: string;
  city: string;
  address: string;
  businessEmail: string;
  phone: string;
  economicActivityCode: string;
  taxResponsibilities: string;
  branchName: string;
  warehouseName: string;
  sellerName: string;
  paymentMethods: string[];
  creditEnabled: boolean;
  creditTermDays: string;
  cashRule: SetupCashRule;
  initialCashBalance: string;
  printFormat: SetupPrintFormat;
  invoiceMessage: string;
  website: string;
  socialMedia: string;
  electronicInvoice: SetupElectronicInvoice;
  /** Read only from drafts stored before the wizard kept a list of users. */
  contactName: string;
  contactEmail: string;
}

/** The fields a screen sets through the wizard's one field operation. */
export type SetupField = Exclude<keyof SetupDraft, 'users' | 'paymentMethods'>;

export const setupPaymentMethodChoices = ['Efectivo', 'Tarjeta', 'Transferencia', 'Nequi / Daviplata'] as const;

export function startSetupDraft(): SetupDraft {
  return {
    users: [newSetupUser('direction')],
    businessName: '',
    legalName: '',
    taxpayerType: '',
    identificationType: '',
    nit: '',
    verificationDigit: '',
    department: '',
    city: '',
    address: '',
    businessEmail: '',
    phone: '',
    economicActivityCode: '',
    taxResponsibilities: '',
    branchName: 'Principal',
    warehouseName: 'Principal',
    sellerName: '',
    paymentMethods: ['Efectivo', 'Tarjeta', 'Transferencia'],
    creditEnabled: false,
    creditTermDays: '30',
    cashRule: 'shift',
    initialCashBalance: '0',
    printFormat: 'ticket',
    invoiceMessage: '¡Gracias por tu compra! Vuelve pronto.',
    website: '',
    socialMedia: '',
    electronicInvoice: 'later',
    contactName: '',
    contactEmail: '',
  };
}

/** Choosing a chosen method removes it; choosing it again puts it last, so the list keeps the order chosen. */
export function toggledPaymentMethods(methods: readonly string[], name: string): string[] {
  return methods.includes(name) ? methods.filter((method) => method !== name) : [...methods, name];
}
