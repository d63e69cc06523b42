// The texts of the withholding remittance review.
export const remittanceTexts = {
  reviewTitle: (purchaseNumber: string) => `Revisar retenciones · ${purchaseNumber}`,
  reviewLead:
    'Declara el estado únicamente con soporte verificable. Esto no registra un pago ni modifica importes, cierres o devoluciones anteriores. Lo ya remitido o pendiente de conciliación requiere revisión contable autorizada; no se revierte automáticamente.',
  formLabel: (label: string) => `Declaración de ${label}`,
  storedStatus: (label: string) => `Estado registrado: ${label}`,
  support: (reference: string) => `Soporte: ${reference}`,
  recordedAt: (moment: string) => `Declaración registrada: ${moment}`,
  directionOnly: 'Solo Dirección puede registrar esta declaración.',
  statusField: 'Estado según el soporte',
  statusPlaceholder: 'Selecciona un estado confirmado',
  referenceField: 'Referencia o soporte de la declaración',
  confirmation: 'Confirmo que el soporte respalda este estado. Una retención remitida no se puede marcar como no remitida.',
  save: 'Guardar declaración',
  saving: 'Guardando declaración…',
  savingNote: 'Guardando el soporte; no cierres esta vista.',
  saved: 'Declaración guardada con trazabilidad. Los importes no cambiaron.',
  failure: 'No pudimos confirmar la declaración. Puedes reintentar con los mismos datos.',
};
