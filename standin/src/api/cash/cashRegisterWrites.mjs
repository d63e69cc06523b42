import { randomUUID } from 'node:crypto';
import { isDirection } from '../../shared/access.mjs';
import { bogotaDate } from '../../shared/bogotaCalendar.mjs';
import { canonicalJson } from '../../shared/canonicalJson.mjs';
import { closingOf } from './cashClosingFigures.mjs';
import { checkedCounts, countedCop } from './cashCounts.mjs';
import { journalTotals } from './cashJournal.mjs';
import { adoptWaiting } from './cashShifts.mjs';
import { composeStatus, expectedOpeningOf, openShiftOf, openedSession, registerOf } from './cashStatuses.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// Opening and closing a branch's shift and authorising its initial balance.
// Each checks the whole request before it changes anything; business
// refusals answer 409 or 422, never 401 or 403 (those reset the client's access).

const isWholePesos = (value) => Number.isSafeInteger(value) && value >= 0;

function requireCashier(tenant, user) {
  if (!tenant.cashSettings.allowCashierOpenClose && !isDirection(user, tenant.id)) {
    throw new HttpError(409, 'En este negocio solo Dirección puede abrir y cerrar la caja.');
  }
}

function responsibleOf(body) {
  const name = typeof body.responsibleName === 'string' ? body.responsibleName.trim() : '';
  if (name.length < 2 || name.length > 120) throw new HttpError(422, 'El responsable de turno debe tener entre 2 y 120 caracteres.');
  return name;
}

function optionalText(value, label) {
  if (value !== undefined && typeof value !== 'string') throw new HttpError(422, `${label} debe ser texto.`);
  return value ?? '';
}

// A shift opened at the instant, numbered after the branch's other shifts of that business date.
function shiftNumberOn(register, businessDate) {
  return register.shifts.filter((shift) => shift.session.businessDate === businessDate).length + 1;
}

// origin: { operationId, occurredAt } of a pushed opening, whose session takes the operation's id and time.
export function openCash(tenant, body, user, origin = {}) {
  const register = registerOf(tenant, body.branchId);
  requireCashier(tenant, user);
  const counts = checkedCounts(body.counts);
  const responsibleName = responsibleOf(body);
  const differenceNote = optionalText(body.differenceNote, 'La nota de apertura').trim();
  if (openShiftOf(register)) throw new HttpError(409, 'La caja de esta sede ya está abierta.');
  if (register.initialBalanceCop === null && register.shifts.length === 0) {
    throw new HttpError(409, 'La sede necesita un saldo inicial autorizado antes de abrir la caja.');
  }
  const counted = countedCop(counts);
  const expected = expectedOpeningOf(register);
  if (counted !== expected && !tenant.cashSettings.allowCashDifference) {
    throw new HttpError(409, 'La regla del negocio no permite abrir la caja con diferencia. Vuelve a contar la base.');
  }
  const pushedAt = origin.occurredAt ? new Date(origin.occurredAt) : undefined;
  const openedAt = pushedAt && !Number.isNaN(pushedAt.getTime()) ? pushedAt : new Date();
  const businessDate = bogotaDate(openedAt);
  const registerName = typeof body.registerName === 'string' && body.registerName.trim() ? body.registerName.trim() : 'Caja 1';
  const shift = {
    session: openedSession({
      id: origin.operationId ?? randomUUID(),
      branchId: register.branchId,
      branchName: register.branchName,
      businessDate,
      registerName,
      responsibleName,
      shiftNumber: shiftNumberOn(register, businessDate),
      openedAt: openedAt.toISOString(),
      expectedOpeningCop: expected,
      countedCop: counted,
    }),
    openedBy: user.id,
    openingCounts: counts,
    differenceNote,
  };
  adoptWaiting(register, shift);
  register.shifts.push(shift);
  return composeStatus(tenant, register, user);
}

function checkedLines(lines, label) {
  if (lines === undefined) return [];
  if (!Array.isArray(lines)) throw new HttpError(422, `${label} deben ser una lista.`);
  return lines.map((line) => {
    const concept = typeof line?.concept === 'string' ? line.concept.trim() : '';
    if (concept.length < 2) throw new HttpError(422, `Cada línea de ${label.toLowerCase()} necesita un concepto de al menos 2 caracteres.`);
    if (!(Number.isSafeInteger(line.amountCop) && line.amountCop > 0)) {
      throw new HttpError(422, `Cada línea de ${label.toLowerCase()} debe tener un valor en pesos enteros mayor que cero.`);
    }
    return { concept, amountCop: line.amountCop };
  });
}

function wholePesosOr(value, fallback, message) {
  if (value === undefined) return fallback;
  if (!isWholePesos(value)) throw new HttpError(422, message);
  return value;
}

function shiftNamed(tenant, sessionId) {
  for (const register of tenant.cashRegisters.values()) {
    const shift = register.shifts.find((entry) => entry.session.id === sessionId);
    if (shift) return { register, shift };
  }
  return {};
}

// The closing counts the drawer against the cash expected (see closingOf).
export function closeCash(tenant, body, user) {
  const { register, shift } = typeof body.sessionId === 'string' ? shiftNamed(tenant, body.sessionId) : {};
  if (!shift) throw new HttpError(409, 'No encontramos esta caja abierta.');
  const content = canonicalJson(body);
  if (shift.session.status === 'closed') {
    if (shift.closeContent === content) return structuredClone(shift.closedAnswer);
    throw new HttpError(409, 'Este turno ya fue cerrado.');
  }
  requireCashier(tenant, user);
  const counts = checkedCounts(body.counts);
  const otherIncome = checkedLines(body.otherIncome, 'Otros ingresos');
  const cashExpenses = checkedLines(body.cashExpenses, 'Gastos o retiros');
  const counted = countedCop(counts);
  const safeguarded = wholePesosOr(body.safeguardedCashCop, 0, 'El efectivo en resguardo debe ser en pesos enteros, cero o más.');
  const base = wholePesosOr(body.baseForNextDayCop, counted, 'La base del siguiente turno debe ser en pesos enteros, cero o más.');
  if (base > counted) throw new HttpError(422, 'La base del siguiente turno no puede superar el efectivo contado.');
  const justification = optionalText(body.justification, 'La explicación de la diferencia');
  const journal = journalTotals(tenant, shift.session.id);
  const closing = closingOf({
    openingCountedCop: shift.session.openingCountedCop,
    figures: shift.figures,
    otherIncome,
    cashExpenses,
    journalIncomeCop: journal.other_income,
    journalExpenseCop: journal.cash_expense,
    safeguardedCashCop: safeguarded,
    countedCashCop: counted,
    baseForNextDayCop: base,
    bankDepositRequested: body.bankDepositEnabled,
    closedAt: new Date().toISOString(),
    justification,
  });
  if (closing.closingDifferenceCop !== 0 && !tenant.cashSettings.allowCashDifference) {
    throw new HttpError(409, 'La regla del negocio no permite cerrar la caja con diferencia. Vuelve a contar el efectivo.');
  }
  Object.assign(shift.session, closing);
  Object.assign(shift, { closedBy: user.id, closingCounts: counts, otherIncome, cashExpenses, closeContent: content });
  shift.closedAnswer = composeStatus(tenant, register, user);
  return structuredClone(shift.closedAnswer);
}

// Owners authorise a branch's initial balance, once and before its first opening.
export function authorizeInitialBalance(tenant, body, user) {
  const register = registerOf(tenant, body.branchId);
  if (!isDirection(user, tenant.id)) throw new HttpError(409, 'Solo Dirección puede autorizar el saldo inicial.');
  if (!isWholePesos(body.amountCop)) throw new HttpError(422, 'El saldo inicial debe ser en pesos enteros, cero o más.');
  if (register.shifts.length > 0) throw new HttpError(409, 'El saldo inicial ya no se puede cambiar: la sede ya abrió caja.');
  register.initialBalanceCop = body.amountCop;
  return composeStatus(tenant, register, user);
}
