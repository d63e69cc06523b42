import { HttpError } from '../../http/httpIo.mjs';
import { findSale } from './sales.mjs';
import { fromThousandths, positiveThousandths, toThousandths } from '../../shared/stockQuantities.mjs';

// The checks of a sales return before anything changes: the records it names
// must be the tenant's, every figure in range and, for a return of a sale,
// each product sold on it and not taken back beyond what is left. Answers the
// request with the records it names; throws with the first fault otherwise.

export const returnReasons = ['changed_mind', 'defective', 'invoice_error', 'other', 'wrong_product'];
const maxNotesLength = 1000;

const refuse = (message, status = 400) => {
  throw new HttpError(status, message);
};

function ownEntry(list, id, message) {
  const entry = typeof id === 'string' && id ? list.find((item) => item.id === id) : undefined;
  return entry ?? refuse(message);
}

const quantityText = (thousandths) => new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 }).format(fromThousandths(thousandths));

function checkedLine(tenant, line, index, seen) {
  const n = index + 1;
  const product = ownEntry(tenant.inventory.products, line?.productId, `El producto de la línea ${n} no existe en este negocio.`);
  if (seen.has(product.id)) refuse(`${product.name} está más de una vez en la devolución.`);
  seen.add(product.id);
  const thousandths = positiveThousandths(line.quantity);
  if (thousandths === null) refuse(`La cantidad de la línea ${n} debe ser mayor que cero, con hasta 3 decimales.`);
  if (!(Number.isSafeInteger(line.unitValueCop) && line.unitValueCop >= 1)) refuse(`El valor de la línea ${n} debe ser en pesos enteros, de 1 o más.`);
  return { product, thousandths, unitValueCop: line.unitValueCop };
}

// What a sale charged and what is left of it, per product.
export function soldOn(sale, productId) {
  const lines = sale.lines.filter((line) => line.productId === productId);
  const returned = sale.returnedLines.filter((line) => line.productId === productId);
  const sum = (list, value) => list.reduce((total, entry) => total + value(entry), 0);
  return {
    soldThousandths: sum(lines, (line) => toThousandths(line.quantity)),
    chargedCop: sum(lines, (line) => line.lineTotalCop),
    returnedThousandths: sum(returned, (line) => toThousandths(line.quantity)),
    returnedCop: sum(returned, (line) => line.totalCop),
  };
}

function checkedSale(tenant, saleId, lines) {
  const sale = findSale(tenant, saleId) ?? refuse('La venta de la devolución no existe en este negocio.', 404);
  if (sale.status === 'cancelled') refuse('Esta venta está anulada; no admite devoluciones.', 409);
  for (const { product, thousandths } of lines) {
    const { soldThousandths, returnedThousandths } = soldOn(sale, product.id);
    if (soldThousandths === 0) refuse(`${product.name} no se vendió en esta factura.`);
    const left = soldThousandths - returnedThousandths;
    if (thousandths > left) refuse(`Solo puedes devolver ${quantityText(left)} unidades de ${product.name} de esta factura.`, 409);
  }
  return sale;
}

export function checkedReturnRequest(tenant, body) {
  const { commercial, inventory } = tenant;
  const branch = ownEntry(commercial.branches, body.branchId, 'La sede de la devolución no existe en este negocio.');
  const location = ownEntry(inventory.locations, body.locationId, 'La bodega de la devolución no existe en este negocio.');
  const customer = ownEntry([...commercial.customers, ...tenant.searchOnlyCustomers], body.customerId, 'El cliente de la devolución no existe en este negocio.');
  if (typeof body.idempotencyKey !== 'string' || !body.idempotencyKey) refuse('La devolución necesita su clave de solicitud.');
  if (!returnReasons.includes(body.reason)) refuse('El motivo de la devolución no es válido.');
  const notes = body.notes ?? '';
  if (typeof notes !== 'string' || [...notes].length > maxNotesLength) refuse(`La observación puede tener hasta ${maxNotesLength} caracteres.`);
  if (!Array.isArray(body.lines) || body.lines.length === 0) refuse('La devolución necesita al menos una línea.');
  const seen = new Set();
  const lines = body.lines.map((line, index) => checkedLine(tenant, line, index, seen));
  const sale = body.saleId === undefined ? undefined : checkedSale(tenant, body.saleId, lines);
  return { branch, location, customer, reason: body.reason, notes, lines, sale };
}
