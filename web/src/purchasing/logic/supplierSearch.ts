// The supplier picker's filter: name and identification, lowered, without folding accents.
import type { Supplier } from '../records/supplier';

export function filterSuppliers<S extends Pick<Supplier, 'name' | 'identificationNumber'>>(suppliers: readonly S[], text: string): S[] {
  const wanted = text.trim().toLocaleLowerCase('es-CO');
  return suppliers.filter((supplier) => `${supplier.name} ${supplier.identificationNumber}`.toLocaleLowerCase('es-CO').includes(wanted));
}
