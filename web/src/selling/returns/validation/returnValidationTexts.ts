export const returnValidationTexts = {
  kicker: 'Confirma la devolución',
  title: 'Todo claro antes de devolver',
  summary: 'Resumen',
  lineLabel: (name: string, quantity: string) => `${name} · ${quantity}`,
  creditNote: 'Nota crédito',
  reason: 'Motivo',
  notes: 'Observación opcional',
  notesPlaceholder: 'Algo que quieras dejar claro',
  linkedToSale: 'La devolución quedará ligada a la factura original.',
  manualReturn: 'Se registrará como devolución manual con nota crédito interna.',
  save: 'Guardar devolución y preparar · F2',
  saving: 'Guardando…',
  saveFailed: 'No pudimos registrar la devolución.',
} as const;

export const returnNotesMaxLength = 1000;
