import { purchasePaymentMethods, recentPurchases } from './purchases.mjs';
import { suppliersByName } from './suppliers.mjs';

// What the purchase page opens with: suppliers, products at cost, where goods
// are received, how suppliers are paid and the latest purchases.
export function purchasingBootstrap(tenant) {
  const { products, locations } = tenant.inventory;
  return structuredClone({
    suppliers: suppliersByName(tenant.purchasing.suppliers),
    products: products.map(({ id, name, reference, barcode, costPriceCop }) => ({ id, name, reference, barcode, costPriceCop })),
    // The default location first: a new purchase is received there.
    locations: [...locations].sort((a, b) => Number(b.isDefault === true) - Number(a.isDefault === true)).map(({ id, name }) => ({ id, name })),
    paymentMethods: purchasePaymentMethods(tenant).map(({ id, name, isDefault }) => ({ id, name, isDefault: isDefault === true })),
    recentPurchases: recentPurchases(tenant),
  });
}
