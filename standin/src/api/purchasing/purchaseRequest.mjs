import { isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { purchaseTotals, rateThousandths } from './purchaseTotals.mjs';
import { positiveThousandths } from '../../shared/stockQuantities.mjs';

// A purchase as POST /v1/purchases sends it, checked field by field: the first
// fault is refused with a 400 naming it, before anything changes.

const refuse = (message) => {
  throw new HttpError(400, message);
};

export const withholdingConcepts = ['retefuente', 'reteiva', 'reteica', 'other'];
const withholdingLabels = { retefuente: 'Retención en la fuente', reteiva: 'ReteIVA', reteica: 'ReteICA', other: 'Otra retención' };
const paymentTypes = ['cash', 'transfer', 'other', 'credit'];
export const maxPaymentParts = 12;

const isWholePesos = (value) => Number.isSafeInteger(value) && value >= 0;
const isPositiveWhole = (value) => Number.isSafeInteger(value) && value > 0;
const textOf = (value) => (typeof value === 'string' ? value.trim() : '');

function date(value, what) {
  if (!isCalendarDate(value)) refuse(`${what} debe ser una fecha AAAA-MM-DD.`);
  return value;
}

function checkedLine(tenant, line, seen) {
  const product = tenant.inventory.products.find((entry) => entry.id === line?.productId);
  if (!product) refuse('Una línea de la compra tiene un producto que no existe.');
  if (seen.has(product.id)) refuse(`${product.name} está más de una vez en la compra.`);
  seen.add(product.id);
  const thousandths = positiveThousandths(line.quantity);
  if (thousandths === null) refuse(`La cantidad de ${product.name} debe ser mayor que cero y tener hasta 3 decimales.`);
  if (!isWholePesos(line.unitCostBeforeTaxCop)) refuse(`El costo de ${product.name} debe ser un valor entero de cero o más.`);
  if (typeof line.taxApplies !== 'boolean') refuse(`Indica si el IVA aplica a ${product.name}.`);
  const rate = rateThousandths(line.taxRate);
  if (line.taxApplies && rate === null) refuse(`El IVA de ${product.name} debe ser un porcentaje de 0 a 100.`);
  // The page keeps the typed rate on a line whose VAT is off: such a line carries none.
  return { product, thousandths, unitCostBeforeTaxCop: line.unitCostBeforeTaxCop, taxApplies: line.taxApplies, taxRateThousandths: line.taxApplies ? rate : 0 };
}

function checkedWithholding(entry, seen) {
  if (!withholdingConcepts.includes(entry?.concept)) refuse('Una retención de la compra tiene un concepto desconocido.');
  const label = textOf(entry.customName) || withholdingLabels[entry.concept];
  if (seen.has(entry.concept)) refuse(`La compra tiene más de una retención de ${withholdingLabels[entry.concept]}.`);
  seen.add(entry.concept);
  if (entry.concept === 'other' && !textOf(entry.customName)) refuse('Escribe el nombre de la otra retención.');
  if (!isPositiveWhole(entry.baseCop)) refuse(`La base de ${label} debe ser un valor entero mayor que cero.`);
  const percentageThousandths = rateThousandths(entry.percentage);
  if (!percentageThousandths) refuse(`La tarifa de ${label} debe ser mayor que cero, hasta 100 y con hasta 3 decimales.`);
  return { concept: entry.concept, customName: textOf(entry.customName), percentage: entry.percentage, baseCop: entry.baseCop, percentageThousandths };
}

// The split as sent, or the one part the top-level fields describe when `payments` is absent.
function paymentParts(body, netPayableCop) {
  if (body.payments === undefined) {
    return [{ amountCop: netPayableCop, paymentType: body.paymentType, paymentMethodId: body.paymentMethodId, creditDays: body.creditDays }];
  }
  if (!Array.isArray(body.payments) || body.payments.length === 0) refuse('El pago de la compra no tiene partes.');
  return body.payments;
}

function checkedPart(part, methods) {
  if (!paymentTypes.includes(part?.paymentType)) refuse('El tipo de pago de la compra no es válido.');
  if (!isPositiveWhole(part.amountCop)) refuse('Cada parte del pago debe ser un valor entero mayor que cero.');
  if (part.paymentType === 'credit') {
    if (!isPositiveWhole(part.creditDays)) refuse('El plazo del crédito debe ser un número entero de días mayor que cero.');
    return { amountCop: part.amountCop, paymentType: 'credit', creditDays: part.creditDays };
  }
  const method = methods.find((entry) => entry.id === part.paymentMethodId);
  if (!method) refuse('El medio de pago de la compra no existe.');
  return { amountCop: part.amountCop, paymentType: part.paymentType, paymentMethodId: method.id, paymentMethodName: method.name };
}

function checkedPayments(body, netPayableCop, methods, today) {
  if (!Number.isSafeInteger(body.creditDays) || body.creditDays < 0) refuse('Los días de crédito deben ser un número entero de cero o más.');
  const sent = paymentParts(body, netPayableCop);
  if (sent.length > maxPaymentParts) refuse(`El pago puede dividirse en hasta ${maxPaymentParts} partes.`);
  const parts = sent.map((part) => checkedPart(part, methods));
  if (parts.filter((part) => part.paymentType === 'credit').length > 1) refuse('Solo una parte del pago puede ser a crédito.');
  if (parts.reduce((sum, part) => sum + part.amountCop, 0) !== netPayableCop) refuse('El pago debe sumar exactamente el neto a pagar de la compra.');
  const allCredit = parts.every((part) => part.paymentType === 'credit');
  if (!allCredit && body.paymentDate > today) refuse('La fecha del pago no puede ser posterior a hoy.');
  return parts;
}

// methods: the payment methods offered for purchases; today: the Bogota date.
export function checkedPurchaseRequest(tenant, body, methods, today) {
  if (!textOf(body.idempotencyKey)) refuse('La compra necesita su clave de idempotencia.');
  const supplier = tenant.purchasing.suppliers.find((entry) => entry.id === body.supplierId);
  if (!supplier) refuse('El proveedor de la compra no existe.');
  const supplierInvoiceNumber = textOf(body.supplierInvoiceNumber);
  if (!supplierInvoiceNumber) refuse('Escribe el número de la factura del proveedor.');
  const invoiceDate = date(body.invoiceDate, 'La fecha de la factura');
  const deliveredAt = date(body.deliveredAt, 'La fecha de entrega');
  date(body.paymentDate, 'La fecha del pago');
  const location = tenant.inventory.locations.find((entry) => entry.id === body.locationId);
  if (!location) refuse('La bodega de la compra no existe.');
  if (!Array.isArray(body.lines) || body.lines.length === 0) refuse('La compra no tiene productos.');
  const seenProducts = new Set();
  const lines = body.lines.map((line) => checkedLine(tenant, line, seenProducts));
  if (body.withholdings !== undefined && !Array.isArray(body.withholdings)) refuse('Las retenciones de la compra no son válidas.');
  const seenConcepts = new Set();
  const withholdings = (body.withholdings ?? []).map((entry) => checkedWithholding(entry, seenConcepts));
  const totals = purchaseTotals(lines, withholdings);
  if (totals.subtotalCop === null) refuse('El subtotal de la compra debe dar pesos enteros; revisa las cantidades y los costos.');
  const payments = checkedPayments(body, totals.netPayableCop, methods, today);
  if (body.notes !== undefined && typeof body.notes !== 'string') refuse('Las notas de la compra deben ser texto.');
  return { supplier, supplierInvoiceNumber, invoiceDate, deliveredAt, paymentDate: body.paymentDate, location, lines, withholdings, totals, payments, notes: textOf(body.notes) || null };
}
