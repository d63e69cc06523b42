import { randomUUID } from 'node:crypto';
import { isDirection } from '../../shared/access.mjs';
import { bogotaDateDaysBefore, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { changeStock, fromThousandths, lineValueCop, positiveThousandths, toThousandths } from '../../shared/stockQuantities.mjs';

// Stock entries and exits at one location: the online call and a pushed
// "inventory.movement" both record through recordInventoryMovement. A movement
// is checked whole, every line against the stock, before any stock moves.

const clone = (value) => structuredClone(value);

const exitReasons = ['merma', 'consumo_interno', 'traslado', 'devolucion', 'ajuste'];
const numberPrefixes = { entry: 'ENT', exit: 'SAL' };

const isWholePesos = (value) => Number.isSafeInteger(value) && value >= 0;

function optionalText(value, maxLength, message) {
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'string' || value.length > maxLength) throw new HttpError(400, message);
  return value;
}

function checkedLine(tenant, line, kind, seen) {
  const product = tenant.inventory.products.find((entry) => entry.id === line?.productId);
  if (!product) throw new HttpError(400, 'Una línea del movimiento tiene un producto que no existe.');
  if (seen.has(product.id)) throw new HttpError(400, `${product.name} está más de una vez en el movimiento.`);
  seen.add(product.id);
  const thousandths = positiveThousandths(line.quantity);
  if (thousandths === null) throw new HttpError(400, `La cantidad de ${product.name} debe ser mayor que cero y tener hasta 3 decimales.`);
  if (kind === 'exit') return { product, thousandths, unitCostCop: product.costPriceCop ?? 0 };
  if (!isWholePesos(line.unitCostCop)) throw new HttpError(400, `El costo de ${product.name} debe ser en pesos enteros, cero o más.`);
  const lot = optionalText(line.lot, 60, `El lote de ${product.name} puede tener hasta 60 caracteres.`)?.trim();
  if (line.expiresOn !== undefined && !isCalendarDate(line.expiresOn)) {
    throw new HttpError(400, `El vencimiento de ${product.name} debe ser una fecha AAAA-MM-DD.`);
  }
  return { product, thousandths, unitCostCop: line.unitCostCop, lot: lot || undefined, expiresOn: line.expiresOn };
}

// The request checked field by field; throws a 400 naming the first fault.
function checkedMovement(tenant, body) {
  const { kind } = body;
  if (!numberPrefixes[kind]) throw new HttpError(400, 'El movimiento debe ser una entrada o una salida.');
  const location = tenant.inventory.locations.find((entry) => entry.id === body.locationId);
  if (!location) throw new HttpError(400, 'La bodega del movimiento no existe.');
  if (!isCalendarDate(body.effectiveDate)) throw new HttpError(400, 'La fecha del movimiento debe ser una fecha AAAA-MM-DD.');
  const invoiceNumber = kind === 'entry' ? optionalText(body.invoiceNumber, 60, 'La factura puede tener hasta 60 caracteres.') : undefined;
  if (kind === 'exit' && !exitReasons.includes(body.reason)) throw new HttpError(400, 'El motivo de la salida no es válido.');
  const note = optionalText(body.note, 500, 'La nota puede tener hasta 500 caracteres.')?.trim();
  if (!Array.isArray(body.lines) || body.lines.length === 0) throw new HttpError(400, 'El movimiento no tiene líneas.');
  const seen = new Set();
  const lines = body.lines.map((line) => checkedLine(tenant, line, kind, seen));
  return { kind, location, invoiceNumber, reason: kind === 'exit' ? body.reason : undefined, note: note || undefined, lines };
}

function record(tenant, body, createdAt) {
  const { kind, location, invoiceNumber, reason, note, lines } = checkedMovement(tenant, body);
  const stockBefore = (product) => toThousandths(product.locationStock?.[location.id]);
  const short = kind === 'exit' && lines.find(({ product, thousandths }) => thousandths > stockBefore(product));
  if (short) throw new HttpError(409, `No hay existencias suficientes de ${short.product.name} en ${location.name}.`);
  const sign = kind === 'entry' ? 1 : -1;
  const movementLines = lines.map(({ product, thousandths, unitCostCop, lot, expiresOn }, index) => {
    const before = stockBefore(product);
    changeStock(product, location.id, sign * thousandths);
    return {
      lineNumber: index + 1,
      productId: product.id,
      productName: product.name,
      productReference: product.reference,
      barcode: product.barcode,
      quantity: fromThousandths(thousandths),
      unitCostCop,
      totalValueCop: lineValueCop(thousandths, unitCostCop),
      beforeStock: fromThousandths(before),
      afterStock: fromThousandths(before + sign * thousandths),
      ...(lot ? { lot } : {}),
      ...(expiresOn ? { expiresOn } : {}),
    };
  });
  const count = tenant.movements.filter((movement) => movement.kind === kind).length;
  const movement = {
    id: randomUUID(),
    number: `${numberPrefixes[kind]}-${String(count + 1).padStart(4, '0')}`,
    kind,
    effectiveDate: body.effectiveDate,
    createdAt,
    locationId: location.id,
    locationName: location.name,
    ...(invoiceNumber ? { invoiceNumber } : {}),
    ...(reason ? { reason } : {}),
    ...(note ? { note } : {}),
    lineCount: movementLines.length,
    totalQuantity: fromThousandths(lines.reduce((sum, line) => sum + line.thousandths, 0)),
    totalValueCop: movementLines.reduce((sum, line) => sum + line.totalValueCop, 0),
    lines: movementLines,
  };
  tenant.movements.push(movement);
  return movement;
}

// Who may not see costs gets every money figure as 0.
function movementView(movement, costsVisible) {
  if (costsVisible) return { ...clone(movement), costsVisible };
  const lines = movement.lines.map((line) => ({ ...clone(line), unitCostCop: 0, totalValueCop: 0 }));
  return { ...clone(movement), totalValueCop: 0, costsVisible, lines };
}

export function recordInventoryMovement(tenant, body, user) {
  const movement = record(tenant, body, new Date().toISOString());
  return { movement: movementView(movement, isDirection(user, tenant.id)) };
}

function searchParam(params, name, valid, message) {
  const value = params.get(name);
  if (value !== null && !valid(value)) throw new HttpError(400, message);
  return value;
}

const isLimit = (text) => /^\d{1,4}$/.test(text) && Number(text) >= 1 && Number(text) <= 5000;

// Newest first by business date, then by registration.
export function listInventoryMovements(tenant, params, user) {
  const kind = searchParam(params, 'kind', (value) => Boolean(numberPrefixes[value]), 'El tipo de movimiento debe ser entry o exit.');
  const limit = Number(searchParam(params, 'limit', isLimit, 'El límite debe ser un número entero de 1 a 5000.') ?? 50);
  const from = searchParam(params, 'from', isCalendarDate, 'La fecha inicial debe ser una fecha AAAA-MM-DD.');
  const to = searchParam(params, 'to', isCalendarDate, 'La fecha final debe ser una fecha AAAA-MM-DD.');
  const costsVisible = isDirection(user, tenant.id);
  const movements = tenant.movements
    .filter((movement) => (!kind || movement.kind === kind) && (!from || movement.effectiveDate >= from) && (!to || movement.effectiveDate <= to))
    .reverse()
    .sort((a, b) => b.effectiveDate.localeCompare(a.effectiveDate) || b.createdAt.localeCompare(a.createdAt))
    .slice(0, limit);
  return { movements: movements.map((movement) => movementView(movement, costsVisible)) };
}

// The fixture's movements, dated in days before the seeding day: the stock the
// fixture gives is the stock after them, so their effect is taken off first and
// then recorded again in order, giving each line a true before and after.
export function seedInventoryMovements(tenant, seeds, now) {
  const signs = { entry: 1, exit: -1 };
  for (const seed of seeds) {
    for (const line of seed.lines) {
      const product = tenant.inventory.products.find((entry) => entry.id === line.productId);
      changeStock(product, seed.locationId, -signs[seed.kind] * toThousandths(line.quantity));
    }
  }
  for (const { daysAgo, lines, ...seed } of [...seeds].sort((a, b) => b.daysAgo - a.daysAgo)) {
    const effectiveDate = bogotaDateDaysBefore(now, daysAgo);
    const requestLines = lines.map(({ expiresInDays, ...line }) =>
      expiresInDays === undefined ? line : { ...line, expiresOn: bogotaDateDaysBefore(now, -expiresInDays) },
    );
    record(tenant, { ...seed, effectiveDate, lines: requestLines }, `${effectiveDate}T15:00:00.000Z`);
  }
}
