import { isPlaceholderDocument, type CustomerForm } from '../../cash';
import type { FieldProblem } from '../../core/ui';
import type { Customer } from '../records/customer';
import { customerDialogTexts as texts } from './customerDialogTexts';

export type CustomerField = keyof CustomerForm;

export const blankCustomerForm: CustomerForm = {
  name: '',
  documentNumber: '',
  phone: '',
  email: '',
  address: '',
  city: 'Bogotá',
  country: 'Colombia',
};

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

function required(text: string) {
  return (value: string) => (value.trim() ? null : text);
}

// In the order of the form, so the first problem shown is the first field to fix.
const fieldChecks: [CustomerField, (value: string) => string | null][] = [
  ['name', required(texts.nameMissing)],
  ['documentNumber', required(texts.documentMissing)],
  ['email', (value) => (value.trim() && !emailPattern.test(value.trim()) ? texts.emailInvalid : null)],
  ['address', required(texts.addressMissing)],
  ['city', required(texts.cityMissing)],
  ['country', required(texts.countryMissing)],
];

/** The first problem of the form, or null when it can be sent. */
export function customerFormProblem(form: CustomerForm): FieldProblem<CustomerField> | null {
  for (const [field, check] of fieldChecks) {
    const text = check(form[field]);
    if (text) return { field, text };
  }
  return null;
}

/**
 * The form that completes an imported customer. A document the import made up is left out, so
 * that the operator types the real one instead of confirming the placeholder.
 */
export function formOfImportedCustomer(customer: Customer): CustomerForm {
  return {
    name: customer.name,
    documentNumber: isPlaceholderDocument(customer.documentNumber) ? '' : customer.documentNumber,
    phone: customer.phone,
    email: customer.email,
    address: customer.address,
    city: customer.city,
    country: customer.country,
  };
}
