// The texts of the printed sale document and of its preview, word for word.
export const saleDocumentTexts = {
  previewKicker: { ticket: 'Vista previa · Ticket 80 mm', letter: 'Vista previa · Carta' },
  previewTitle: { electronic: 'Factura electrónica de venta', remittance: 'Remisión' },
  closeDocument: 'Cerrar documento',
  electronicWarning:
    'Borrador sin validez fiscal. No ha sido transmitido ni validado por la DIAN y no contiene CUFE ni QR oficial.',
  remittanceWarning: 'Documento comercial de entrega. No es factura de venta ni documento equivalente.',

  cancelledHeading: 'ANULADA · documento conservado para consulta',
  logoAlt: (name: string) => `Logo de ${name}`,
  documentName: { electronic: 'FACTURA ELECTRÓNICA DE VENTA', remittance: 'REMISIÓN' },
  draftBanner: 'BORRADOR · NO TRANSMITIDO NI VALIDADO POR LA DIAN',

  customerHeading: 'Cliente',
  customerDocument: (documentNumber: string) => `Documento: ${documentNumber}`,
  operationHeading: 'Operación',
  branch: (name: string) => `Sucursal: ${name}`,
  location: (name: string) => `Bodega: ${name}`,
  seller: (name: string) => `Vendedor: ${name}`,
  payment: (kind: string, method: string) => `Pago: ${kind} · ${method}`,
  creditKind: 'Con saldo a crédito',
  cashKind: 'Contado',
  paymentAmount: (method: string, amount: string) => `${method}: ${amount}`,
  paymentDestination: (destination: string) => ` · ${destination}`,
  paymentReference: (reference: string) => ` · Ref. ${reference}`,
  paymentOnAccount: ' · pendiente en Cartera',

  columns: { product: 'Producto', quantity: 'Cant.', unitPrice: 'Vlr. unit.', discount: 'Dcto.', tax: 'IVA', total: 'Total' },
  productCodes: (reference: string, barcode: string) => `${reference} · ${barcode}`,

  vatRow: (rate: string, base: string, tax: string) => `Base IVA ${rate}%: ${base} · IVA: ${tax}`,
  lineDiscount: 'Descuento productos',
  invoiceDiscount: 'Descuento factura',
  subtotal: 'Subtotal',
  tax: 'IVA',
  total: 'Total',
  discountAmount: (amount: string) => `- ${amount}`,
  observations: 'Observaciones:',

  qrSquare: ['QR', 'DIAN', 'pendiente'],
  cufePending: 'CUFE: pendiente de validación DIAN',
  resolution: (number: string, date: string) => `Resolución ${number} del ${date}.`,
  datePending: 'fecha pendiente',
  numberingPending: 'Autorización de numeración pendiente.',
  numberingRange: (prefix: string, from: string, to: string, validFrom: string, validTo: string) =>
    `Prefijo ${prefix} · rango ${from} a ${to} · vigencia ${validFrom} a ${validTo}.`,
  pending: 'pendiente',
  software: 'Software: Tendral POS · TendralIA',
  deliveredBy: ['Entregó', 'Nombre, documento y firma'],
  receivedBy: ['Recibió a satisfacción', 'Nombre, documento, fecha y firma'],

  defaultFooter: 'Gracias por confiar en nosotros.',
} as const;
