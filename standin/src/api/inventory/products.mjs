import { randomUUID } from 'node:crypto';
import { isDirection } from '../../shared/access.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The tenant's catalogue as live data: the inventory bootstrap is read from it
// on every call, and product creation adds to it. Prices are kept VAT included,
// as the sale screen charges them.

const clone = (value) => structuredClone(value);

export const taxRates = [0, 5, 19];

export function productView(product, groups) {
  return { ...product, groupName: groups.find((group) => group.id === product.groupId)?.name ?? null };
}

export function inventoryBootstrap(tenant, user) {
  const { products, groups, locations, priceLists } = tenant.inventory;
  return clone({
    products: products.map((product) => productView(product, groups)),
    groups,
    locations,
    priceLists,
    costsVisible: isDirection(user, tenant.id),
  });
}

// The check digit that makes twelve digits a valid EAN-13.
export function ean13CheckDigit(twelveDigits) {
  const sum = [...twelveDigits].reduce((total, digit, index) => total + Number(digit) * (index % 2 === 0 ? 1 : 3), 0);
  return String((10 - (sum % 10)) % 10);
}

// The first code of the sequence that no product carries yet.
function firstFree(taken, codeOf) {
  for (let number = 1; ; number += 1) {
    const code = codeOf(number);
    if (!taken.has(code.toLowerCase())) return code;
  }
}

// "PRD-000001", and EAN-13 codes in the 20–29 prefix range that GS1 keeps for use inside a shop.
const generatedReference = (number) => `PRD-${String(number).padStart(6, '0')}`;
function generatedBarcode(number) {
  const twelve = `20${String(number).padStart(10, '0')}`;
  return twelve + ean13CheckDigit(twelve);
}

export const isWholePesos = (value) => Number.isSafeInteger(value) && value >= 0;

// A price typed without VAT gets the product's VAT added, halves rounded up.
function withVat(priceCop, includesTax, rate) {
  return includesTax ? priceCop : Number((BigInt(priceCop) * BigInt(100 + rate) + 50n) / 100n);
}

const textOf = (value) => (typeof value === 'string' ? value.trim() : '');

export function checkedProductName(value) {
  const name = textOf(value);
  if (name.length < 2 || name.length > 120) throw new HttpError(400, 'El nombre del producto debe tener entre 2 y 120 caracteres.');
  return name;
}

export const isBarcodeText = (text) => typeof text === 'string' && /^\d+$/.test(text);

// A group of the tenant, or null for no group.
export function checkedGroupId(tenant, value) {
  const groupId = value ?? null;
  if (groupId !== null && !tenant.inventory.groups.some((group) => group.id === groupId)) {
    throw new HttpError(400, 'El grupo elegido no existe.');
  }
  return groupId;
}

// Throws a 409 when another product than `exceptId` carries the barcode.
export function checkBarcodeFree(products, barcode, exceptId) {
  if (products.some((product) => product.barcode === barcode && product.id !== exceptId)) {
    throw new HttpError(409, `Ya existe un producto con el código de barras ${barcode}.`);
  }
}

function checkedListPrices(entries, priceLists) {
  if (entries === undefined) return [];
  if (!Array.isArray(entries)) throw new HttpError(400, 'Las listas de precios del producto no son válidas.');
  const seen = new Set();
  for (const entry of entries) {
    const list = priceLists.find((candidate) => candidate.id === entry?.priceListId);
    if (!list) throw new HttpError(400, 'Una de las listas de precios elegidas no existe.');
    if (list.isDefault) throw new HttpError(400, `La lista ${list.name} toma el precio de venta del producto.`);
    if (seen.has(list.id)) throw new HttpError(400, `La lista ${list.name} aparece más de una vez.`);
    seen.add(list.id);
    if (!(isWholePesos(entry.priceCop) && entry.priceCop > 0)) {
      throw new HttpError(400, `El precio de la lista ${list.name} debe ser en pesos enteros y mayor que cero.`);
    }
  }
  return entries;
}

// The request checked field by field; throws a 400 naming the first fault.
function checkedRequest(tenant, body) {
  const name = checkedProductName(body.name);
  if (!(isWholePesos(body.salePriceCop) && body.salePriceCop > 0)) {
    throw new HttpError(400, 'El precio de venta debe ser en pesos enteros y mayor que cero.');
  }
  if (!isWholePesos(body.costPriceCop)) throw new HttpError(400, 'El costo debe ser en pesos enteros, cero o más.');
  if (!taxRates.includes(body.taxRate)) throw new HttpError(400, 'El IVA del producto debe ser 0, 5 o 19 %.');
  const barcode = body.barcode ?? '';
  if (barcode !== '' && !isBarcodeText(barcode)) {
    throw new HttpError(400, 'El código de barras solo puede contener números.');
  }
  const reference = textOf(body.reference);
  if (reference.length > 60) throw new HttpError(400, 'La referencia puede tener hasta 60 caracteres.');
  const groupId = checkedGroupId(tenant, body.groupId);
  const lowStockThreshold = body.lowStockThreshold ?? 0;
  if (!isWholePesos(lowStockThreshold)) throw new HttpError(400, 'La alerta de existencias debe ser un número entero de unidades.');
  const listPrices = checkedListPrices(body.priceLists, tenant.inventory.priceLists);
  return { name, barcode, reference, groupId, lowStockThreshold, listPrices };
}

export function createProduct(tenant, body, user) {
  if (!isDirection(user, tenant.id)) throw new HttpError(403, 'Solo Dirección puede administrar productos.');
  const { name, barcode, reference, groupId, lowStockThreshold, listPrices } = checkedRequest(tenant, body);
  const { products, groups, priceLists } = tenant.inventory;
  if (barcode) checkBarcodeFree(products, barcode);
  const references = new Set(products.map((product) => (product.reference ?? '').toLowerCase()));
  if (reference && references.has(reference.toLowerCase())) {
    throw new HttpError(409, `Ya existe un producto con la referencia ${reference}.`);
  }
  const rate = body.taxRate;
  const saleIncludesTax = body.salePriceIncludesTax !== false;
  const salePriceCop = withVat(body.salePriceCop, saleIncludesTax, rate);
  const defaultList = priceLists.find((list) => list.isDefault);
  const product = {
    id: randomUUID(),
    name,
    reference: reference || firstFree(references, generatedReference),
    barcode: barcode || firstFree(new Set(products.map((entry) => entry.barcode)), generatedBarcode),
    groupId,
    taxRate: rate,
    costPriceCop: withVat(body.costPriceCop, body.costPriceIncludesTax !== false, rate),
    salePriceCop,
    stock: 0,
    locationStock: {},
    priceLists: [
      ...(defaultList ? [{ priceListId: defaultList.id, priceCop: salePriceCop }] : []),
      ...listPrices.map((entry) => ({ priceListId: entry.priceListId, priceCop: withVat(entry.priceCop, saleIncludesTax, rate) })),
    ],
    lowStockThreshold,
    lastSupplierName: null,
  };
  products.push(product);
  return { product: clone(productView(product, groups)) };
}
