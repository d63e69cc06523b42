import { randomUUID } from 'node:crypto';
import { seedCashRegisters } from '../cash/cashShifts.mjs';
import { nameKey } from '../inventory/catalogueLists.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The four catalogues the settings page keeps: branches, bodegas, sellers and
// payment methods. Removing an option deactivates it: it leaves the bootstrap
// lists at once and waits among the tenant's retired options, so the sales and
// movements that name it keep their history and an undo can bring it back.

const activeLists = {
  branches: (tenant) => tenant.commercial.branches,
  locations: (tenant) => tenant.inventory.locations,
  sellers: (tenant) => tenant.commercial.sellers,
  'payment-methods': (tenant) => tenant.commercial.paymentMethods,
};

export const catalogueKinds = Object.keys(activeLists);

export const emptyRetiredOptions = () => Object.fromEntries(catalogueKinds.map((kind) => [kind, []]));

const clone = (value) => structuredClone(value);

export function activeOptions(tenant, kind) {
  return activeLists[kind](tenant);
}

function checkedName(value, options) {
  const name = typeof value === 'string' ? value.trim() : '';
  if (name.length < 2 || name.length > 80) throw new HttpError(400, 'El nombre debe tener entre 2 y 80 caracteres.');
  if (options.some((option) => nameKey(option.name) === nameKey(name))) {
    throw new HttpError(409, `Ya hay una opción disponible llamada ${name}.`);
  }
  return name;
}

// A kind without options takes its first one as the default, so every screen still preselects one.
export function createOption(tenant, kind, body) {
  const options = activeOptions(tenant, kind);
  const name = checkedName(body?.name, options);
  const option = { id: randomUUID(), name, isDefault: options.length === 0 };
  if (kind === 'branches') {
    // A new branch starts with a register that has never opened and needs its initial balance.
    const [register] = seedCashRegisters([{ branchId: option.id, branchName: name }], new Date()).values();
    tenant.cashRegisters.set(option.id, register);
  }
  options.push(option);
  return { option: clone(option) };
}

// Takes an option out of its kind's active list; the default passes to the first one left.
export function retireOption(tenant, kind, option) {
  const options = activeOptions(tenant, kind);
  if (options.length === 1) throw new HttpError(409, 'Agrega otra opción antes de quitar la única disponible.');
  options.splice(options.indexOf(option), 1);
  if (option.isDefault) {
    option.isDefault = false;
    options[0].isDefault = true;
  }
  tenant.retiredOptions[kind].push(option);
}

// Puts a retired option back at the end of its kind's list, as it was held.
export function restoreOption(tenant, kind, option) {
  const retired = tenant.retiredOptions[kind];
  retired.splice(retired.indexOf(option), 1);
  activeOptions(tenant, kind).push(option);
}

export function setOptionActive(tenant, kind, id, body) {
  if (typeof body?.active !== 'boolean') throw new HttpError(400, 'Indica si la opción queda activa o no.');
  const active = activeOptions(tenant, kind).find((option) => option.id === id);
  const retired = tenant.retiredOptions[kind].find((option) => option.id === id);
  if (!active && !retired) throw new HttpError(404, 'No encontramos esa opción.');
  if (body.active && retired) restoreOption(tenant, kind, retired);
  if (!body.active && active) retireOption(tenant, kind, active);
  return { option: clone(active ?? retired) };
}
