import { randomUUID } from 'node:crypto';
import { HttpError } from '../../http/httpIo.mjs';
import { changeStock, fromThousandths, positiveThousandths, toThousandths } from '../../shared/stockQuantities.mjs';

// Transfers move stock from one location to another and never change the
// total. A transfer is checked whole, every line against the origin's stock,
// before any stock moves; it is a write with a request id (see applyWrite).

const clone = (value) => structuredClone(value);

const listLimit = 500;

function locationOf(tenant, id, message) {
  const location = tenant.inventory.locations.find((entry) => entry.id === id);
  if (!location) throw new HttpError(400, message);
  return location;
}

function checkedLines(tenant, lines) {
  if (!Array.isArray(lines) || lines.length === 0) throw new HttpError(400, 'El traslado no tiene líneas.');
  const seen = new Set();
  return lines.map((line) => {
    const product = tenant.inventory.products.find((entry) => entry.id === line?.productId);
    if (!product) throw new HttpError(400, 'Una línea del traslado tiene un producto que no existe.');
    if (seen.has(product.id)) throw new HttpError(400, `${product.name} está más de una vez en el traslado.`);
    seen.add(product.id);
    const thousandths = positiveThousandths(line.quantity);
    if (thousandths === null) throw new HttpError(400, `La cantidad de ${product.name} debe ser mayor que cero y tener hasta 3 decimales.`);
    return { product, thousandths };
  });
}

function checkedNote(note) {
  if (note === undefined || note === null) return null;
  if (typeof note !== 'string' || note.length > 500) throw new HttpError(400, 'La nota puede tener hasta 500 caracteres.');
  return note.trim() || null;
}

// The request checked field by field; throws a 400 naming the first fault.
function checkedTransfer(tenant, body) {
  if (typeof body.requestId !== 'string' || !body.requestId.trim()) {
    throw new HttpError(400, 'El traslado necesita un identificador de solicitud (requestId).');
  }
  const origin = locationOf(tenant, body.originId, 'La bodega de origen no existe.');
  const destination = locationOf(tenant, body.destinationId, 'La bodega de destino no existe.');
  if (origin.id === destination.id) throw new HttpError(400, 'La bodega de origen y la de destino deben ser distintas.');
  return { origin, destination, lines: checkedLines(tenant, body.lines), note: checkedNote(body.note) };
}

const responsibleName = (user) => user.displayName ?? user.username ?? user.email;

export function createTransfer(tenant, body, user) {
  const { origin, destination, lines, note } = checkedTransfer(tenant, body);
  const stockAt = (product, location) => toThousandths(product.locationStock?.[location.id]);
  const short = lines.find(({ product, thousandths }) => thousandths > stockAt(product, origin));
  if (short) throw new HttpError(409, `No hay existencias suficientes de ${short.product.name} en ${origin.name}.`);
  const transferLines = lines.map(({ product, thousandths }) => {
    const originBefore = stockAt(product, origin);
    const destinationBefore = stockAt(product, destination);
    changeStock(product, origin.id, -thousandths);
    changeStock(product, destination.id, thousandths);
    return {
      productId: product.id,
      productName: product.name,
      quantity: fromThousandths(thousandths),
      originBefore: fromThousandths(originBefore),
      originAfter: fromThousandths(originBefore - thousandths),
      destinationBefore: fromThousandths(destinationBefore),
      destinationAfter: fromThousandths(destinationBefore + thousandths),
    };
  });
  const transfer = {
    id: randomUUID(),
    number: tenant.transfers.length + 1,
    created_at: new Date().toISOString(),
    origin_id: origin.id,
    origin_name: origin.name,
    destination_id: destination.id,
    destination_name: destination.name,
    note,
    created_by: responsibleName(user),
    lines: transferLines,
  };
  tenant.transfers.push(transfer);
  return { transfer: clone(transfer) };
}

// Newest first: transfers are kept in the order they were confirmed.
export function listTransfers(tenant) {
  return { transfers: clone(tenant.transfers.slice(-listLimit).reverse()) };
}
