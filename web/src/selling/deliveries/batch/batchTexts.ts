// The texts of the batch view that invoices several prepared orders one after another.
export const batchTexts = {
  kicker: 'Pedidos · Facturación en lote',
  heading: 'Una factura por pedido',
  back: 'Volver a pedidos',
  intro: 'Revisa el cliente y el pago de cada pedido. Usas la misma validación de Nueva Venta, sin ingresar los productos otra vez.',
  customerNote: 'Si cambias el cliente, la dirección de entrega del pedido se conserva.',
  listName: 'Pedidos del lote',
  orderButton: (number: string, label: string) => `${number} · ${label}`,
  invoiced: (number: string, saleNumber: string) => `${number} facturado: ${saleNumber}`,
  invoicedCustomer: (customerName: string) => `Cliente: ${customerName}. Este pedido no se volverá a facturar.`,
  continueWith: (number: string) => `Continuar con ${number}`,
  finish: 'Terminar y volver a pedidos',
  leavePending: 'Dejar este pedido pendiente',
} as const;
