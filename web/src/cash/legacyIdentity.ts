import { buildSettings } from '../core/config/buildSettings';
import type { Customer } from './customerRecord';
import { legacyTexts } from './legacyTexts';

const placeholderPrefix = 'SIN-ID-CLI-';

/** Whether the imported legacy data belongs to this tenant (the one tenant the build names). */
export function isLegacyDataTenant(tenantId: string): boolean {
  return Boolean(tenantId) && tenantId === buildSettings.legacyDataTenantId;
}

/** Whether the customer came from the imported legacy data (linked or not). */
export function isLegacyCustomer(customer: Pick<Customer, 'legacyProfileId'>): boolean {
  return typeof customer.legacyProfileId === 'string';
}

/** Whether the document is one the import made up for a customer without one. */
export function isPlaceholderDocument(document: string | null | undefined): boolean {
  return typeof document === 'string' && document.startsWith(placeholderPrefix);
}

/** The document as the operator reads it: a missing or made-up one reads "Sin identificación". */
export function displayDocumentNumber(document: string | null | undefined): string {
  return !document || isPlaceholderDocument(document) ? legacyTexts.noDocument : document;
}
