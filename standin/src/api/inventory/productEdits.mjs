import { isDirection } from '../../shared/access.mjs';
import { nameKey } from './catalogueLists.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { checkBarcodeFree, checkedGroupId, checkedProductName, isBarcodeText, isWholePesos, productView, taxRates } from './products.mjs';
import { toThousandths } from '../../shared/stockQuantities.mjs';

// The catalogue's edits one field at a time, and deletion. Only Dirección
// administers products. Every edit is checked before the product changes.

const clone = (value) => structuredClone(value);

function editableProduct(tenant, user, productId) {
  if (!isDirection(user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede administrar productos.');
  const product = tenant.inventory.products.find((entry) => entry.id === productId);
  if (!product) throw new HttpError(404, 'Producto no encontrado.');
  return product;
}

const answerOf = (tenant, product) => ({ product: clone(productView(product, tenant.inventory.groups)) });

// Two names are the same however they are accented or capitalised.
function rename(tenant, product, body) {
  const name = checkedProductName(body?.name);
  const taken = tenant.inventory.products.some((entry) => entry.id !== product.id && nameKey(entry.name) === nameKey(name));
  if (taken) throw new HttpError(409, 'Ya existe un producto con ese nombre.');
  product.name = name;
}

function setBarcode(tenant, product, body) {
  if (!isBarcodeText(body?.barcode)) throw new HttpError(400, 'El código de barras solo puede contener números.');
  checkBarcodeFree(tenant.inventory.products, body.barcode, product.id);
  product.barcode = body.barcode;
}

function setGroup(tenant, product, body) {
  product.groupId = checkedGroupId(tenant, body?.groupId);
}

// Prices are kept VAT included, so a new rate leaves them as they are.
function setTaxRate(tenant, product, body) {
  if (!taxRates.includes(body?.taxRate)) throw new HttpError(400, 'El IVA del producto debe ser 0, 5 o 19 %.');
  product.taxRate = body.taxRate;
}

const fieldEdits = { name: rename, barcode: setBarcode, group: setGroup, 'tax-rate': setTaxRate };

export const editableFields = Object.keys(fieldEdits);

export function editProductField(tenant, user, productId, field, body) {
  const product = editableProduct(tenant, user, productId);
  fieldEdits[field](tenant, product, body);
  return answerOf(tenant, product);
}

// The default list's price is the product's sale price.
export function setProductPrice(tenant, user, productId, priceListId, body) {
  const product = editableProduct(tenant, user, productId);
  const list = tenant.inventory.priceLists.find((entry) => entry.id === priceListId);
  if (!list) throw new HttpError(400, 'La lista de precios elegida no existe.');
  const priceCop = body?.priceCop;
  if (!(isWholePesos(priceCop) && priceCop > 0)) throw new HttpError(400, 'El precio debe ser en pesos enteros y mayor que cero.');
  const own = product.priceLists.find((entry) => entry.priceListId === list.id);
  if (own) own.priceCop = priceCop;
  else product.priceLists.push({ priceListId: list.id, priceCop });
  if (list.isDefault) product.salePriceCop = priceCop;
  return answerOf(tenant, product);
}

// A product leaves the catalogue only without stock; the movements that name it stay.
export function deleteProduct(tenant, user, productId) {
  const product = editableProduct(tenant, user, productId);
  if (toThousandths(product.stock) > 0) throw new HttpError(409, 'No puedes eliminar un producto con existencias.');
  const answer = answerOf(tenant, product);
  tenant.inventory.products.splice(tenant.inventory.products.indexOf(product), 1);
  return answer;
}
