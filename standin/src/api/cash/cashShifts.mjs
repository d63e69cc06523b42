import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { emptyFigures, openShiftOf, openedSession } from './cashStatuses.mjs';
import { paymentRoles } from '../../shared/paymentRoles.mjs';

// The registers of a tenant's branches and the figures their shifts gather.
// A sale, collection or return counts in its branch's open shift when it is
// applied; while the branch has no open shift it waits, and the next opening
// adopts what waited, once.

// The Bogota calendar date some days before the instant's, and 08:00 of that day there (UTC-5).
function bogotaMorning(instant, daysAgo) {
  const businessDate = bogotaDateDaysBefore(instant, daysAgo);
  return { businessDate, openedAt: `${businessDate}T13:00:00.000Z` };
}

// fixture openSession: { id, daysAgo, registerName, responsibleName, openingCountedCop }; the
// register is dated from the moment of seeding, so it always reads as left open from an earlier day.
function seededShift(branch, now) {
  const seed = branch.openSession;
  const { businessDate, openedAt } = bogotaMorning(now, seed.daysAgo ?? 0);
  const expected = branch.initialBalanceCop ?? 0;
  return {
    session: openedSession({
      id: seed.id,
      branchId: branch.branchId,
      branchName: branch.branchName,
      businessDate,
      registerName: seed.registerName ?? 'Caja 1',
      responsibleName: seed.responsibleName,
      shiftNumber: 1,
      openedAt,
      expectedOpeningCop: expected,
      countedCop: seed.openingCountedCop ?? expected,
    }),
    openingCounts: null,
    figures: emptyFigures(),
  };
}

// fixture cash branch: { branchId, branchName, initialBalanceCop (absent: none authorised),
// proposedInitialBalanceCop (a base still waiting for the owner's authorisation), openSession? }.
export function seedCashRegisters(fixtureBranches, now) {
  return new Map(
    fixtureBranches.map((branch) => [
      branch.branchId,
      {
        branchId: branch.branchId,
        branchName: branch.branchName,
        initialBalanceCop: branch.initialBalanceCop ?? null,
        proposedInitialBalanceCop: branch.proposedInitialBalanceCop ?? null,
        shifts: branch.openSession ? [seededShift(branch, now)] : [],
        waiting: emptyFigures(),
      },
    ]),
  );
}

// The figures a movement of the branch adds to: its open shift's, else those waiting for the next opening.
function figuresOf(tenant, branchId) {
  const register = tenant.cashRegisters.get(branchId);
  if (!register) return null;
  return openShiftOf(register)?.figures ?? register.waiting;
}

// Hands what waited to the shift just opened.
export function adoptWaiting(register, shift) {
  shift.figures = register.waiting;
  register.waiting = emptyFigures();
}

// parts: the sale's cash and own-credit amounts and what a customer advance paid. The
// advance counts in the total only; every other medium is non-cash. sign: 1 adds, -1 takes away.
function addSaleFigures({ sales }, sale, { cashCop, creditCop, advanceCop }, sign) {
  const electronic = sale.documentType === 'electronic';
  sales.documentCount += sign;
  sales.totalSalesCop += sign * sale.totalCop;
  sales[electronic ? 'electronicDocumentCount' : 'remittanceDocumentCount'] += sign;
  sales[electronic ? 'electronicSalesCop' : 'remittanceSalesCop'] += sign * sale.totalCop;
  sales.cashSalesCop += sign * cashCop;
  sales.creditSalesCop += sign * creditCop;
  sales.nonCashSalesCop += sign * (sale.totalCop - cashCop - creditCop - advanceCop);
}

export function countSaleInOpenShift(tenant, sale, parts) {
  const figures = figuresOf(tenant, sale.branchId);
  if (!figures) return;
  addSaleFigures(figures, sale, parts, 1);
  figures.documents.push({
    id: sale.id,
    number: sale.number,
    documentType: sale.documentType,
    customerName: sale.customerName,
    paymentMethodName: sale.paymentMethodName,
    totalCop: sale.totalCop,
  });
}

// A sale corrected in place while its shift is still open (or its figures still wait for
// one): the shift counts the corrected sale instead of the one it first counted.
export function recountCorrectedSale(tenant, before, beforeParts, after, afterParts) {
  const register = tenant.cashRegisters.get(before.branchId);
  if (!register) return;
  const holding = [openShiftOf(register)?.figures, register.waiting].find((figures) => figures?.documents.some((document) => document.id === before.id));
  if (!holding) return;
  addSaleFigures(holding, before, beforeParts, -1);
  addSaleFigures(holding, after, afterParts, 1);
  Object.assign(
    holding.documents.find((document) => document.id === before.id),
    { paymentMethodName: after.paymentMethodName, totalCop: after.totalCop },
  );
}

// A portfolio payment is cash when it is paid with the cash method.
export function countCollectionInOpenShift(tenant, payment) {
  const figures = figuresOf(tenant, payment.branchId);
  if (!figures) return;
  const { cashId } = paymentRoles(tenant.commercial.paymentMethods, tenant.commercial.creditSettings);
  const { collections } = figures;
  collections.count += 1;
  collections.totalCop += payment.amountCop;
  collections[payment.paymentMethodId === cashId ? 'cashCop' : 'nonCashCop'] += payment.amountCop;
}

// A sales return or credit note of the branch: it lowers the net sale, not the cash expected.
// Answers the open shift that counted it, or null while it waits for an opening.
export function countReturnInOpenShift(tenant, branchId, totalCop) {
  const figures = figuresOf(tenant, branchId);
  if (!figures) return null;
  figures.returns.count += 1;
  figures.returns.totalCop += totalCop;
  figures.sales.returnsCop = (figures.sales.returnsCop ?? 0) + totalCop;
  const open = openShiftOf(tenant.cashRegisters.get(branchId));
  return open ? open.session.id : null;
}

// A sale voided or replaced: the shift of the day it happens counts it, the closure of its own day stays as it was.
export function countVoidInOpenShift(tenant, branchId, totalCop) {
  const figures = figuresOf(tenant, branchId);
  if (!figures) return;
  figures.sales.voidCount = (figures.sales.voidCount ?? 0) + 1;
  figures.sales.voidsCop = (figures.sales.voidsCop ?? 0) + totalCop;
}
