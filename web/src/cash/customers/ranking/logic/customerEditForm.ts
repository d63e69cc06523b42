import type { Customer, CustomerForm } from '../../../customerRecord';
import { isPlaceholderDocument } from '../../../legacyIdentity';

/** The edit form filled from the customer; a made-up document is shown empty to be completed. */
export function customerEditForm(customer: Customer): CustomerForm {
  return {
    name: customer.name,
    documentNumber: isPlaceholderDocument(customer.documentNumber) ? '' : customer.documentNumber,
    phone: customer.phone ?? '',
    email: customer.email ?? '',
    address: customer.address ?? '',
    city: customer.city ?? '',
    country: customer.country ?? '',
  };
}
