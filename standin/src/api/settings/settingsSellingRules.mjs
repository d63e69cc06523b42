import { randomUUID } from 'node:crypto';
import { HttpError } from '../../http/httpIo.mjs';

// How the sale screen treats a product added twice, and the volume rules that
// move a sale line to another price list from a quantity on.

const behaviors = ['merge', 'separate'];

export function saveInvoiceLines(tenant, body) {
  if (!behaviors.includes(body?.behavior)) throw new HttpError(400, 'Elige si los productos repetidos se suman o van en líneas separadas.');
  tenant.commercial.repeatedProductLineBehavior = body.behavior;
  return { behavior: body.behavior };
}

const hasPriceIn = (product, priceListId) => product.priceLists.some((entry) => entry.priceListId === priceListId);

function checkedRule(tenant, body) {
  const { productId, sourcePriceListId, targetPriceListId, minimumQuantity, active } = body ?? {};
  const product = tenant.inventory.products.find((entry) => entry.id === productId);
  if (!product) throw new HttpError(404, 'No encontramos ese producto.');
  const listIds = tenant.inventory.priceLists.map((list) => list.id);
  if (!listIds.includes(sourcePriceListId) || !listIds.includes(targetPriceListId)) {
    throw new HttpError(404, 'No encontramos esa lista de precios.');
  }
  if (sourcePriceListId === targetPriceListId) throw new HttpError(400, 'La lista de origen y la de destino deben ser distintas.');
  if (!hasPriceIn(product, sourcePriceListId) || !hasPriceIn(product, targetPriceListId)) {
    throw new HttpError(409, 'El producto necesita precio en ambas listas.');
  }
  if (!(Number.isInteger(minimumQuantity) && minimumQuantity >= 1 && minimumQuantity <= 1_000_000)) {
    throw new HttpError(400, 'La cantidad mínima debe ser un número entero de 1 a 1.000.000.');
  }
  if (typeof active !== 'boolean') throw new HttpError(400, 'Indica si la regla queda activa o pausada.');
  return { productId, sourcePriceListId, targetPriceListId, minimumQuantity, active };
}

// With an id the rule is updated in place; without one a new rule is added.
export function saveInvoicePriceRule(tenant, body) {
  const fields = checkedRule(tenant, body);
  const rules = (tenant.commercial.invoicePriceRules ??= []);
  let rule;
  if (body.id !== undefined) {
    rule = rules.find((entry) => entry.id === body.id);
    if (!rule) throw new HttpError(404, 'No encontramos esa regla.');
    Object.assign(rule, fields);
  } else {
    rule = { id: randomUUID(), ...fields };
    rules.push(rule);
  }
  return { rule: structuredClone(rule) };
}
