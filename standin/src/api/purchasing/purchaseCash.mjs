import { addServerEntry } from '../cash/cashJournal.mjs';
import { openShiftOf } from '../cash/cashStatuses.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { folded } from '../../shared/paymentRoles.mjs';

// Cash paid to a supplier leaves the drawer: it is an expense of the open shift,
// which the close counts. A purchase names a bodega, not a sede, so the money
// leaves the tenant's main branch (the default one, else the first). Without an
// open shift there nothing is recorded: the payment is refused, not left out of the close.

// A supplier payment's medium is cash as the purchase page types it: by its name.
export const isCashMethod = (method) => folded(method.name).includes('efectivo');

function mainBranch(tenant) {
  const { branches } = tenant.commercial;
  return branches.find((branch) => branch.isDefault) ?? branches[0];
}

// The open shift that will hold the expense; checked before anything is recorded.
export function cashShiftFor(tenant, cashCop, what) {
  if (cashCop <= 0) return undefined;
  const branch = mainBranch(tenant);
  const shift = branch && openShiftOf(tenant.cashRegisters.get(branch.id) ?? { shifts: [] });
  if (!shift) throw new HttpError(409, `Abre la caja de ${branch?.name ?? 'la sede'} para ${what}: el efectivo se registra como egreso del turno abierto.`);
  return shift;
}

export function recordCashExpense(tenant, shift, concept, amountCop) {
  if (shift) addServerEntry(tenant, shift.session, { kind: 'cash_expense', concept, amountCop });
}
