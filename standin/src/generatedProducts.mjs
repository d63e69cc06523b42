import { createHash } from 'node:crypto';

// Products made up for tests of a large catalogue: each shaped like the
// fixture's products, with a UUID-like id derived from the tenant and its
// number, so the same request always gives the same catalogue.

function derivedId(tenantId, number) {
  const hex = createHash('sha256').update(`${tenantId}:product:${number}`).digest('hex');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-4${hex.slice(13, 16)}-a${hex.slice(17, 20)}-${hex.slice(20, 32)}`;
}

function generatedProduct(tenantId, number, inventory) {
  const group = inventory.groups[number % inventory.groups.length];
  const location = inventory.locations.find((entry) => entry.isDefault) ?? inventory.locations[0];
  const priceList = inventory.priceLists.find((entry) => entry.isDefault) ?? inventory.priceLists[0];
  const salePriceCop = 1_000 + (number % 500) * 100;
  const stock = number % 97;
  return {
    id: derivedId(tenantId, number),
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
