import { randomUUID } from 'node:crypto';
import { HttpError } from '../../http/httpIo.mjs';

// The tenant's price lists and product groups, which the product form lists and
// extends. A new list is never the default one: that is the sale price's list.

const clone = (value) => structuredClone(value);

// One name per tenant however it is accented or capitalised: "Lácteos" is "lacteos".
export const nameKey = (name) => name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLocaleLowerCase('es');

function checkedName(value, entries, messages) {
  const name = typeof value === 'string' ? value.trim() : '';
  if (name.length < 2 || name.length > 60) throw new HttpError(400, messages.length);
  if (entries.some((entry) => nameKey(entry.name) === nameKey(name))) throw new HttpError(409, messages.taken(name));
  return name;
}

export const listPriceLists = (tenant) => ({ priceLists: clone(tenant.inventory.priceLists) });

export const listProductGroups = (tenant) => ({ groups: clone(tenant.inventory.groups) });

export function addPriceList(tenant, body) {
  const name = checkedName(body?.name, tenant.inventory.priceLists, {
    length: 'El nombre de la lista de precios debe tener entre 2 y 60 caracteres.',
    taken: (given) => `Ya existe una lista de precios llamada ${given}.`,
  });
  const priceList = { id: randomUUID(), name, isDefault: false };
  tenant.inventory.priceLists.push(priceList);
  return { priceList: clone(priceList) };
}

export function addProductGroup(tenant, body) {
  const name = checkedName(body?.name, tenant.inventory.groups, {
    length: 'El nombre del grupo debe tener entre 2 y 60 caracteres.',
    taken: (given) => `Ya existe un grupo llamado ${given}.`,
  });
  const group = { id: randomUUID(), name };
  tenant.inventory.groups.push(group);
  return { group: clone(group) };
}
