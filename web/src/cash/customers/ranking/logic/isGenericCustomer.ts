import type { Customer } from '../../../customerRecord';

/** The catch-all customer of unidentified sales, however its name was typed. */
export function isGenericCustomer(customer: Pick<Customer, 'name'>): boolean {
  return customer.name.trim().toLocaleLowerCase('es') === 'consumidor final';
}
