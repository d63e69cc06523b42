import { HttpError } from '../../http/httpIo.mjs';

// The packages an order is prepared into: numbered 1..n without gaps, at most
// 20, none empty, naming only the order's lines, and each line's quantities
// adding up to the line's quantity within a ten-thousandth.

export const maxPackages = 20;
const tolerance = 0.0001;

const refuse = (message) => {
  throw new HttpError(400, message);
};

// Quantities as people read them: 0.1 + 0.2 reads 0.3.
const shown = (quantity) => Math.round(quantity * 1000) / 1000;

function checkedItem(linesById, item) {
  if (!linesById.has(item?.lineId)) refuse('Un paquete nombra un producto que no está en el pedido.');
  if (typeof item.quantity !== 'number' || !Number.isFinite(item.quantity) || item.quantity <= 0) {
    refuse('Las cantidades de los paquetes deben ser mayores que cero.');
  }
  return { lineId: item.lineId, quantity: item.quantity };
}

export function checkedPackages(order, packages) {
  if (!Array.isArray(packages) || packages.length === 0 || packages.length > maxPackages) {
    refuse(`Un pedido se prepara en 1 a ${maxPackages} paquetes.`);
  }
  const linesById = new Map(order.lines.map((line) => [line.lineId, line]));
  const checked = packages.map((pack, index) => {
    if (pack?.number !== index + 1) refuse('Los paquetes deben numerarse 1, 2, 3… sin saltos.');
    if (!Array.isArray(pack.contents) || pack.contents.length === 0) refuse('Cada paquete debe contener al menos un producto.');
    return { number: pack.number, contents: pack.contents.map((item) => checkedItem(linesById, item)) };
  });
  for (const line of order.lines) {
    const sum = checked.flatMap((pack) => pack.contents).filter((item) => item.lineId === line.lineId).reduce((total, item) => total + item.quantity, 0);
    if (Math.abs(sum - line.quantity) > tolerance) {
      refuse(`Revisa ${line.productName}: el pedido tiene ${shown(line.quantity)} unidades y los paquetes suman ${shown(sum)}.`);
    }
  }
  return checked;
}
