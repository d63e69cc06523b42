import { isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { positiveThousandths } from '../../shared/stockQuantities.mjs';

// The checks of an order as the orders form saves it: every id the tenant's
// own, the texts within their lengths, and at least one line. Answers the
// order's fields; throws a 400 with the first fault otherwise.

const uuidPattern = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

export const isUuid = (value) => typeof value === 'string' && uuidPattern.test(value);

const refuse = (message) => {
  throw new HttpError(400, message);
};

function ownEntry(list, id, message) {
  const entry = typeof id === 'string' && id ? list.find((item) => item.id === id) : undefined;
  return entry ?? refuse(message);
}

function textWithin(value, { min = 0, max }, message) {
  const text = value ?? '';
  if (typeof text !== 'string' || text.trim().length < min || text.length > max) refuse(message);
  return text;
}

function checkedLine(tenant, line, index) {
  const n = index + 1;
  if (typeof line?.lineId !== 'string' || !line.lineId) refuse(`La línea ${n} del pedido no tiene identificador.`);
  const product = ownEntry(tenant.inventory.products, line.productId, `El producto de la línea ${n} no existe en este negocio.`);
  const priceList = ownEntry(tenant.inventory.priceLists, line.priceListId, `La lista de precios de la línea ${n} no existe en este negocio.`);
  if (positiveThousandths(line.quantity) === null) refuse(`La cantidad de la línea ${n} debe ser mayor que cero, con hasta 3 decimales.`);
  if (!(Number.isSafeInteger(line.unitPriceCop) && line.unitPriceCop >= 0)) refuse(`El precio de la línea ${n} debe ser en pesos enteros, cero o más.`);
  const discount = line.discountPercent ?? 0;
  if (typeof discount !== 'number' || !Number.isFinite(discount) || discount < 0 || discount > 100) {
    refuse(`El descuento de la línea ${n} debe estar entre 0 y 100 %.`);
  }
  // The catalogue names the product, whatever name the client sent.
  return {
    lineId: line.lineId,
    productId: product.id,
    productName: product.name,
    quantity: line.quantity,
    priceListId: priceList.id,
    unitPriceCop: line.unitPriceCop,
    discountPercent: discount,
  };
}

function checkedLines(tenant, lines) {
  if (!Array.isArray(lines) || lines.length === 0) refuse('Agrega al menos un producto.');
  const checked = lines.map((line, index) => checkedLine(tenant, line, index));
  if (new Set(checked.map((line) => line.lineId)).size !== checked.length) refuse('Dos líneas del pedido tienen el mismo identificador.');
  return checked;
}

export function checkedOrderRequest(tenant, body) {
  if (!isUuid(body.orderId)) refuse('El identificador del pedido no es válido.');
  const customers = [...tenant.commercial.customers, ...tenant.searchOnlyCustomers];
  const fields = {
    customerId: ownEntry(customers, body.customerId, 'El cliente del pedido no existe en este negocio.').id,
    branchId: ownEntry(tenant.commercial.branches, body.branchId, 'La sede del pedido no existe en este negocio.').id,
    locationId: ownEntry(tenant.inventory.locations, body.locationId, 'La bodega del pedido no existe en este negocio.').id,
    address: textWithin(body.address, { min: 3, max: 180 }, 'La dirección de entrega debe tener entre 3 y 180 caracteres.'),
    city: textWithin(body.city, { max: 120 }, 'La ciudad puede tener hasta 120 caracteres.'),
    deliveryDate: isCalendarDate(body.deliveryDate) ? body.deliveryDate : refuse('La fecha de entrega debe ser una fecha válida (AAAA-MM-DD).'),
    notes: textWithin(body.notes, { max: 500 }, 'Las notas del pedido pueden tener hasta 500 caracteres.'),
  };
  return { orderId: body.orderId.toLowerCase(), ...fields, lines: checkedLines(tenant, body.lines) };
}
