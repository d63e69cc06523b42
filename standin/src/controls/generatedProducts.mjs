import { derivedUuid } from '../shared/derivedIds.mjs';
import { HttpError } from '../http/httpIo.mjs';

// Products made up for tests of a large catalogue: each shaped like the
// fixture's products, with a UUID-like id derived from the tenant and its
// number, so the same request always gives the same catalogue.

const maxGeneratedCatalogue = 10_000;

function generatedProduct(tenantId, number, inventory) {
  const group = inventory.groups[number % inventory.groups.length];
  const location = inventory.locations.find((entry) => entry.isDefault) ?? inventory.locations[0];
  const priceList = inventory.priceLists.find((entry) => entry.isDefault) ?? inventory.priceLists[0];
  const salePriceCop = 1_000 + (number % 500) * 100;
  const stock = number % 97;
  return {
    id: derivedUuid(`${tenantId}:product:${number}`),
    name: `Producto de prueba ${number} — presentación estándar`,
    reference: `GEN-${String(number).padStart(6, '0')}`,
    barcode: `770${String(number).padStart(10, '0')}`,
    groupId: group?.id ?? null,
    groupName: group?.name ?? null,
    taxRate: number % 3 === 0 ? 0 : 19,
    costPriceCop: Math.round(salePriceCop * 0.7),
    salePriceCop,
    stock,
    locationStock: location ? { [location.id]: stock } : {},
    priceLists: priceList ? [{ priceListId: priceList.id, priceCop: salePriceCop }] : [],
    lowStockThreshold: 5,
    lastSupplierName: 'Distribuidora de pruebas S.A.S.',
  };
}

// Appends `count` generated products after those the tenant already holds.
export function appendGeneratedProducts(tenant, count) {
  const products = tenant.inventory.products;
  const first = products.length;
  for (let number = first; number < first + count; number += 1) {
    products.push(generatedProduct(tenant.id, number, tenant.inventory));
  }
  return products.length;
}

// Spreads `among` numbers evenly over 0 … count − 1: true for the chosen ones.
const isSpreadPick = (number, among, count) => Math.floor(((number + 1) * among) / count) > Math.floor((number * among) / count);

// Replaces the tenant's products with `products` generated ones for tests of
// the price rules: the named price lists are added, `pricedInEveryList` of the
// products (spread over the catalogue) get a price in every list, the others
// only their sale price. Rules of the products that went go with them.
export function seedGeneratedCatalogue(tenant, { products, pricedInEveryList, extraPriceLists = [] }) {
  if (!Number.isInteger(products) || products < 1 || products > maxGeneratedCatalogue) {
    throw new HttpError(400, `products must be a whole number from 1 to ${maxGeneratedCatalogue}`);
  }
  if (!Number.isInteger(pricedInEveryList) || pricedInEveryList < 0 || pricedInEveryList > products) {
    throw new HttpError(400, 'pricedInEveryList must be a whole number from 0 to products');
  }
  if (!Array.isArray(extraPriceLists) || extraPriceLists.some((name) => typeof name !== 'string' || !name.trim())) {
    throw new HttpError(400, 'extraPriceLists must be a list of names');
  }
  const { inventory } = tenant;
  extraPriceLists.forEach((name, index) => {
    inventory.priceLists.push({ id: `list-generated-${index + 1}`, name: name.trim(), isDefault: false });
  });
  inventory.products = Array.from({ length: products }, (unused, number) => {
    const product = generatedProduct(tenant.id, number, inventory);
    if (isSpreadPick(number, pricedInEveryList, products)) {
      product.priceLists = inventory.priceLists.map((list, position) => ({
        priceListId: list.id,
        priceCop: list.isDefault ? product.salePriceCop : Math.round(product.salePriceCop * (1 - 0.05 * (position + 1))),
      }));
    }
    return product;
  });
  const kept = new Set(inventory.products.map((product) => product.id));
  tenant.commercial.invoicePriceRules = (tenant.commercial.invoicePriceRules ?? []).filter((rule) => kept.has(rule.productId));
  return inventory.products.length;
}
