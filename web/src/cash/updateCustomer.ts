import { invalidateCommercialBootstrap } from '../core/api/bootstrapCaches';
import { getSupabaseClient } from '../core/api/hostedClient';
import { publishDataChange } from '../core/bus/dataChangeBus';
import type { Customer, CustomerForm } from './customerRecord';
import { hostedErrorText } from './hostedErrors';
import { isLegacyCustomer, isLegacyDataTenant, isPlaceholderDocument } from './legacyIdentity';

const customerEditTexts = {
  name: 'Escribe un nombre de 2 a 140 caracteres.',
  place: 'Revisa la ciudad y el país del cliente.',
  document: 'Revisa la cédula o NIT del cliente.',
  documentRequired: 'La cédula o NIT no puede quedar vacía.',
  documentDigits: 'Escribe una cédula o NIT real de 5 a 15 dígitos.',
  offline: 'No hay conexión con clientes.',
  duplicate: 'Ya existe un cliente con esa cédula o NIT.',
  changed: 'No se pudo actualizar: el cliente cambió o no tienes permiso. Recarga e intenta de nuevo.',
  failed: 'No pudimos guardar el cliente.',
} as const;

const readBackColumns = 'id,name,document_number,phone,email,address,city,country';
const realDocument = /^\d{5,15}$/;

interface CustomerRow {
  id: string;
  name: string;
  document_number: string | null;
  phone: string | null;
  email: string | null;
  address: string | null;
  city: string | null;
  country: string | null;
}

const within = (text: string, min: number, max: number) => text.length >= min && text.length <= max;

// The first reason the form cannot be saved, in the order the operator is told about them.
function formProblem(form: CustomerForm, legacy: boolean, placeholder: boolean): string | null {
  const document = form.documentNumber.trim();
  if (!within(form.name.trim(), 2, 140)) return customerEditTexts.name;
  if (!within(form.city.trim(), legacy ? 0 : 2, 100) || !within(form.country.trim(), 2, 100)) return customerEditTexts.place;
  if ((document.length > 0 && document.length < 3) || document.length > 30) return customerEditTexts.document;
  const mayStayPending = legacy || placeholder;
  if (!document && !mayStayPending) return customerEditTexts.documentRequired;
  if (document && mayStayPending && !realDocument.test(document)) return customerEditTexts.documentDigits;
  return null;
}

function updateErrorText(error: { message?: string; code?: string }): string {
  if (error.code === '23505') return customerEditTexts.duplicate;
  if (error.code === 'PGRST116') return customerEditTexts.changed;
  return hostedErrorText(error, customerEditTexts.failed);
}

/**
 * Corrects a customer's data. The row is only changed while its document is still the one this
 * page shows, so an edit made meanwhile in another window is not overwritten; the commercial
 * bootstrap is invalidated before the change is announced, so no page reloads the old record.
 */
export async function updateCustomer(tenantId: string, customer: Customer, form: CustomerForm): Promise<Customer> {
  const legacy = isLegacyCustomer(customer) && isLegacyDataTenant(tenantId);
  const currentDocument = (legacy ? customer.legacyDocumentNumber : customer.documentNumber) || null;
  const problem = formProblem(form, legacy, isPlaceholderDocument(currentDocument));
  if (problem) throw new Error(problem);
  const client = getSupabaseClient();
  if (!client) throw new Error(customerEditTexts.offline);

  const typedDocument = form.documentNumber.trim();
  const changes = {
    name: form.name.trim(),
    city: form.city.trim(),
    country: form.country.trim(),
    address: form.address.trim(),
    email: form.email.trim(),
    phone: form.phone.trim(),
    // Left empty, an imported customer stays without document and a made-up one is kept.
    document_number: typedDocument || (legacy ? null : currentDocument),
  };
  const matched = client
    .from(legacy ? 'velmora_legacy_customers' : 'customers')
    .update(changes)
    .eq('tenant_id', tenantId)
    .eq('id', legacy ? customer.legacyProfileId! : customer.id);
  const current = currentDocument === null ? matched.is('document_number', null) : matched.eq('document_number', currentDocument);
  const { data, error } = await current.select(readBackColumns).single<CustomerRow>();
  if (error) throw new Error(updateErrorText(error));
  if (!data) throw new Error(customerEditTexts.failed);

  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['commercial', 'portfolio']);
  const documentNumber = data.document_number ?? '';
  return {
    ...customer,
    name: data.name,
    documentNumber,
    phone: data.phone ?? '',
    email: data.email ?? '',
    address: data.address ?? '',
    city: data.city ?? '',
    country: data.country ?? '',
    ...(legacy ? { legacyDocumentNumber: data.document_number } : {}),
  };
}
