// The texts of the internal void, as the owner reads them.
export const voidPanelTexts = {
  panel: 'Anular factura',
  heading: (number: string) => `Anular ${number}`,
  summary: (total: string, customerName: string, locationName: string) =>
    `Se anula la remisión de ${total} de ${customerName}. Los productos regresan a ${locationName}.`,
  explanation:
    'Elige cómo devolver el dinero realmente recibido. El efectivo se registra como salida en el turno abierto, sin cambiar cierres anteriores. Anticipos y notas crédito utilizados recuperan su saldo; la deuda de esta remisión se anula. Los documentos con devoluciones previas o rutas despachadas requieren conciliación antes de continuar.',
  previewLoading: 'Consultando dinero recibido…',
  previewFailed: 'No pudimos consultar el dinero a devolver.',
  retryPreview: 'Reintentar consulta',
  refundHeading: '¿Cómo se devuelve el dinero?',
  refundable: (amount: string) => `Dinero a devolver: ${amount}. La deuda pendiente no se devuelve como dinero.`,
  advanceRestored: (amount: string) => `Se recuperan ${amount} en anticipos, aparte de esta devolución.`,
  selected: (sum: string, amount: string) => `Devolución seleccionada: ${sum} · Debe coincidir con ${amount}.`,
  creditNoteExplained:
    'La nota crédito interna conserva el importe como saldo a favor para próximas compras; no entrega dinero ni emite una nota fiscal DIAN. Las transferencias se realizan por fuera del POS y aquí queda su registro.',
  note: 'Nota interna obligatoria',
  notePlaceholder: 'Explica por qué debe anularse esta factura.',
  confirmation:
    'Confirmo que los productos están de regreso en la bodega y que el dinero recibido será devuelto por los medios correspondientes.',
  retryNotice:
    'Los datos quedan protegidos para reintentar exactamente la misma anulación. Si deben cambiar, vuelve a abrir la factura y revisa primero su estado.',
  voidFailed: 'No se confirmó la anulación. Puedes reintentar sin cambiar los datos.',
  confirm: 'Confirmar anulación',
  voiding: 'Anulando…',
  retry: 'Reintentar anulación',
};
