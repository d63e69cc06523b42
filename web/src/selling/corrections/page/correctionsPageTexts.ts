// The texts of the invoice management page, as the owner reads them.
export const correctionsPageTexts = {
  kicker: 'Facturación · Dirección',
  title: 'Gestionar facturas',
  intro: 'Busca una factura, ábrela y elige Modificar o Anular.',
  loadFailed: 'No pudimos cargar la información. Intenta de nuevo.',

  searchPanel: 'Buscar factura',
  searchLabel: 'Número de factura o remisión',
  searchPlaceholder: 'Ej. REM-000123',
  search: 'Buscar',
  opening: 'Abriendo…',
  notFound: 'No encontramos ese número. Revisa el consecutivo completo.',
  noSales: 'Aún no hay facturas para mostrar.',
  electronicKind: 'Electrónica',
  remittanceKind: 'Remisión',

  back: '← Elegir otra factura',
  viewDocument: 'Ver / imprimir factura',
  actionGroup: 'Acción sobre factura',
  modify: 'Modificar',
  cancel: 'Anular factura',
  voided: 'ANULADA',
  historicalVoidStatus: 'Anulada con nota crédito (histórico)',

  electronicPanel: 'Factura electrónica sin edición directa',
  electronicHeading: (number: string) => `${number} · Factura electrónica`,
  electronicNoEdit:
    'No puedes cambiar sus productos, valores ni medios de pago directamente. Conserva el documento original y tramita el ajuste electrónico correspondiente.',
  electronicNoVoid:
    'Para anular una factura electrónica se requiere una nota crédito referenciada y el procedimiento fiscal de la DIAN. Una nota local pendiente no equivale a una anulación fiscal.',
  toCreditNote: 'Ir al procedimiento de nota crédito',

  voidedPanel: 'Factura anulada',
  historicalVoid: 'Anulación histórica con nota crédito',
  voidedOn: 'Anulada el',
  voidedBy: '· Responsable:',
  voidedKept: 'El original se conserva; no puede volver a modificarse ni anularse.',
  refundLine: (method: string, amount: string, reference: string) =>
    `Devolución: ${method} · ${amount}${reference ? ` · ${reference}` : ''}`,

  protectedPanel: 'Corrección protegida',
  protectedHeading: 'Conserva el original y concilia sus documentos',
  toReturns: 'Ir a devoluciones / ajuste fiscal',

  replacedSuccess: (formerNumber: string, newNumber: string) =>
    `${formerNumber} se conserva ANULADA. Reemplazo ${newNumber} guardado; cierres anteriores intactos.`,
  updatedSuccess: (number: string) => `Remisión ${number} actualizada. Inventario y total quedaron conciliados.`,
  historyReloadFailed: 'El cambio se guardó, pero no pudimos recargar el historial. Vuelve a abrir la remisión.',
  voidSuccess: (number: string, creditNoteNumber?: string) =>
    `${number} ANULADA. ${creditNoteNumber ? `Saldo a favor ${creditNoteNumber}. ` : ''}El original y el historial se conservan.`,
};
