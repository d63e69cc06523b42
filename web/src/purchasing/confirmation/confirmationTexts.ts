// The words of the purchase confirmation.
export const confirmationTexts = {
  kicker: 'CONFIRMA LA COMPRA',
  title: 'Todo listo para recibir tu compra',
  subtitle: (supplierName: string, invoiceNumber: string) => `${supplierName} · Factura ${invoiceNumber}`,
  close: 'Cerrar validación de compra',
  deliveredAt: 'Fecha de entrega',
  notes: 'Notas opcionales',
  notesPlaceholder: 'Algo que quieras recordar de esta compra',
  summaryHeading: 'Resumen de la compra',
  summaryLead: (count: number, locationName: string) => `${count} producto(s) · inventario en ${locationName}`,
  summaryLine: (name: string, quantity: string) => `${name} · ${quantity}`,
  paymentDate: 'Fecha real del pago',
  paymentDateHint: 'Esta fecha corresponde al dinero recibido por el proveedor; no cambia la fecha de su factura ni el plazo del crédito.',
  cashNoteLead: 'Tu caja queda clara:',
  cashNote:
    ' el efectivo se registra como egreso del turno abierto. Transferencias y otros medios no descuentan efectivo; una compra a crédito se refleja cuando realmente la pagues.',
  noWithholdings: 'Esta compra se registrará sin retenciones. Puedes continuar o agregarlas antes de guardar.',
  save: 'Guardar y actualizar inventario · F2',
  saving: 'Guardando…',
};

export const totalsTexts = {
  subtotal: 'Subtotal',
  tax: 'IVA',
  withholdings: 'Retenciones',
  net: 'Neto a pagar',
};
