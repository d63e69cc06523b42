export const purchaseRecord = 'compra';
export const supplierRecord = 'proveedor';
