import { isLegacyCustomer } from '../../cash';
import type { Customer } from '../records/customer';

/** One entry per id: a later record replaces an earlier one in the earlier one's place. */
function onePerId(customers: readonly Customer[]): Customer[] {
  const byId = new Map<string, Customer>();
  for (const customer of customers) byId.set(customer.id, customer);
  return [...byId.values()];
}

/**
 * The entries of the dialog's list. Once the server answered a search, its customers stand in for
 * the loaded ones, after the imported customers that only the legacy tenant's merge knows. Either
 * list is then kept to the entries whose name and document contain the submitted query.
 */
export function customerListEntries(
  shown: readonly Customer[],
  serverResults: readonly Customer[] | null,
  submittedQuery: string,
  legacyTenant: boolean,
): Customer[] {
  const base =
    serverResults && serverResults.length > 0
      ? onePerId([...(legacyTenant ? shown.filter(isLegacyCustomer) : []), ...serverResults])
      : [...shown];
  const needle = submittedQuery.trim().toLocaleLowerCase('es');
  if (!needle) return base;
  return base.filter((customer) => `${customer.name} ${customer.documentNumber}`.toLocaleLowerCase('es').includes(needle));
}

/** An imported customer of the legacy tenant that is not yet an ordinary one must be completed first. */
export function needsCompletion(customer: Customer, legacyTenant: boolean): boolean {
  return legacyTenant && isLegacyCustomer(customer) && customer.id === customer.legacyProfileId;
}

/** The digits of what was typed: the only part of a document the acquirer lookup sends. */
export function acquirerDigits(query: string): string {
  return query.replace(/\D/g, '');
}

export const minimumLookupDigits = 3;
export const minimumServerSearchLength = 2;
