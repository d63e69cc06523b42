import { randomUUID } from 'node:crypto';
import { bogotaDate, bogotaDateDaysBefore, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { cashShiftFor, isCashMethod, recordCashExpense } from './purchaseCash.mjs';
import { purchasePaymentMethods } from './purchases.mjs';
import { halfUp } from './purchaseTotals.mjs';

// Payments to suppliers, each applied to one payable of the supplier. Every
// application carries the purchase's withholdings in the share the amount
// bears to the payable's original value, so a period's payments add up to
// what was withheld from them. A cash payment is an expense of the open shift.

const clone = (value) => structuredClone(value);

const refuse = (message) => {
  throw new HttpError(400, message);
};

const textOf = (value) => (typeof value === 'string' ? value.trim() : '');

function optionalText(value, message) {
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'string') refuse(message);
  return value.trim() || undefined;
}

// The application's share of each withholding concept of the purchase.
function withheldShares(purchase, amountCop, originalCop) {
  const share = (concept) => {
    const valueCop = (purchase?.withholdings ?? []).filter((entry) => entry.concept === concept).reduce((sum, entry) => sum + entry.valueCop, 0);
    return originalCop > 0 ? halfUp(BigInt(valueCop) * BigInt(amountCop), BigInt(originalCop)) : 0;
  };
  return { retefuenteCop: share('retefuente'), reteivaCop: share('reteiva'), reteicaCop: share('reteica'), otherWithholdingCop: share('other') };
}

const withheldOf = (application) => application.retefuenteCop + application.reteivaCop + application.reteicaCop + application.otherWithholdingCop;

function checkedPayment(tenant, body, today) {
  if (!textOf(body.idempotencyKey)) refuse('El pago necesita su clave de idempotencia.');
  const supplier = tenant.purchasing.suppliers.find((entry) => entry.id === body.supplierId);
  if (!supplier) refuse('El proveedor del pago no existe.');
  if (!Array.isArray(body.applications) || body.applications.length !== 1) refuse('El pago debe aplicarse a exactamente una factura.');
  const [application] = body.applications;
  const payable = tenant.purchasing.payables.find((entry) => entry.id === application?.payableId && entry.supplierId === supplier.id);
  if (!payable) refuse('La cuenta por pagar no existe para este proveedor.');
  const { valueCop } = body;
  if (!Number.isSafeInteger(valueCop) || valueCop < 1) refuse('El valor del pago debe ser un número entero de pesos mayor que cero.');
  if (application.amountCop !== valueCop) refuse('El valor aplicado a la factura debe ser igual al valor del pago.');
  if (valueCop > payable.balanceCop) throw new HttpError(409, `El valor supera el saldo pendiente de la factura ${payable.supplierInvoiceNumber}.`);
  const method = purchasePaymentMethods(tenant).find((entry) => entry.id === body.paymentMethodId);
  if (!method) refuse('El medio de pago no existe.');
  if (!isCalendarDate(body.paidAt)) refuse('La fecha de pago debe ser una fecha AAAA-MM-DD.');
  if (body.paidAt > today) refuse('La fecha de pago no puede ser posterior a hoy.');
  const reference = optionalText(body.reference, 'La referencia del pago debe ser texto.');
  const notes = optionalText(body.notes, 'Las observaciones del pago deben ser texto.');
  return { supplier, payable, valueCop, method, paidAt: body.paidAt, reference, notes };
}

// `live` is false for the fixture's history, whose closed shifts the fixture already holds.
function record(tenant, body, { id, createdAt, today, live }) {
  const { supplier, payable, valueCop, method, paidAt, reference, notes } = checkedPayment(tenant, body, today);
  const shift = live && isCashMethod(method) ? cashShiftFor(tenant, valueCop, 'pagar al proveedor en efectivo') : undefined;
  const { supplierPayments, purchases } = tenant.purchasing;
  const purchase = purchases.find((entry) => entry.id === payable.purchaseId);
  const shares = withheldShares(purchase, valueCop, payable.originalCop);
  const payment = {
    id,
    number: `CE-${String(supplierPayments.length + 1).padStart(4, '0')}`,
    createdAt,
    paidAt,
    supplierId: supplier.id,
    supplierName: supplier.name,
    supplierIdentificationNumber: supplier.identificationNumber,
    paymentMethodId: method.id,
    paymentMethodName: method.name,
    valueCop,
    ...(reference ? { reference } : {}),
    ...(notes ? { notes } : {}),
    applications: [
      {
        payableId: payable.id,
        purchaseId: payable.purchaseId,
        supplierInvoiceNumber: payable.supplierInvoiceNumber,
        purchaseNumber: payable.purchaseNumber,
        amountCop: valueCop,
        grossValueCop: valueCop + withheldOf(shares),
        ...shares,
      },
    ],
  };
  payable.paidCop += valueCop;
  payable.balanceCop -= valueCop;
  supplierPayments.push(payment);
  recordCashExpense(tenant, shift, `Pago a proveedor ${payment.number} · ${supplier.name}`, valueCop);
  return payment;
}

export function createSupplierPayment(tenant, body) {
  const now = new Date();
  return { payment: clone(record(tenant, body, { id: randomUUID(), createdAt: now.toISOString(), today: bogotaDate(now), live: true })) };
}

function searchOf(url) {
  const read = (name) => {
    const value = url.searchParams.get(name) ?? '';
    if (value && (name === 'from' || name === 'to') && !isCalendarDate(value)) refuse(`El filtro ${name} debe ser una fecha AAAA-MM-DD.`);
    return value;
  };
  return { from: read('from'), to: read('to'), supplierId: read('supplierId'), paymentMethodId: read('paymentMethodId') };
}

// Newest first: by payment date, then the later recorded.
export function listSupplierPayments(tenant, url) {
  const { from, to, supplierId, paymentMethodId } = searchOf(url);
  const payments = tenant.purchasing.supplierPayments
    .filter((payment) => (!from || payment.paidAt >= from) && (!to || payment.paidAt <= to))
    .filter((payment) => (!supplierId || payment.supplierId === supplierId) && (!paymentMethodId || payment.paymentMethodId === paymentMethodId))
    .reverse()
    .sort((a, b) => b.paidAt.localeCompare(a.paidAt));
  const summary = {
    paymentCount: payments.length,
    totalPaidCop: payments.reduce((sum, payment) => sum + payment.valueCop, 0),
    totalWithheldCop: payments.reduce((sum, payment) => sum + payment.applications.reduce((applied, entry) => applied + withheldOf(entry), 0), 0),
  };
  return { payments: clone(payments), summary };
}

// fixture payment: { id, paidDaysAgo, purchaseId, valueCop, paymentMethodId, reference?, notes? }, oldest first.
export function seedSupplierPayments(tenant, fixturePayments, now) {
  for (const { id, paidDaysAgo, purchaseId, valueCop, ...rest } of fixturePayments ?? []) {
    const payable = tenant.purchasing.payables.find((entry) => entry.purchaseId === purchaseId);
    const paidAt = bogotaDateDaysBefore(now, paidDaysAgo ?? 0);
    const body = { idempotencyKey: id, supplierId: payable?.supplierId, valueCop, applications: [{ payableId: payable?.id, amountCop: valueCop }], paidAt, ...rest };
    record(tenant, body, { id, createdAt: `${paidAt}T17:00:00.000Z`, today: bogotaDate(now), live: false });
  }
}
