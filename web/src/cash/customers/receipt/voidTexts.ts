// What voiding a portfolio payment says.
export const voidTexts = {
  kicker: 'Cartera · corrección autorizada',
  title: 'Anular abono',
  close: 'Cerrar anulación',
  restoresDebtOf: 'Se restablecerá la deuda de',
  invoiceStays: '. La factura y sus productos no se anulan.',
  reasonLabel: 'Motivo obligatorio',
  reasonPlaceholder: 'Explica por qué anulas este abono.',
  modeLabel: '¿Qué ocurrió?',
  modes: {
    recording_error: 'Registro equivocado: no recibimos ese dinero',
    refund: 'Recibimos el dinero y lo devolvemos',
  },
  modeHints: {
    recording_error: 'Corrige el ingreso registrado por error. No registra una entrega real de dinero al cliente.',
    refund: 'Registra la devolución completa del abono una sola vez, por el medio seleccionado.',
  },
  loadingContext: 'Cargando turnos y medios autorizados…',
  sessionLabel: 'Turno de hoy para el ajuste',
  sessionPlaceholder: 'Selecciona un turno',
  noSession: (branchName: string) =>
    `Abre un turno de hoy en ${branchName} para registrar el ajuste. No se modifican cierres anteriores.`,
  refundMethodLabel: 'Medio de devolución',
  refundMethodPlaceholder: 'Selecciona el medio',
  referenceLabel: 'Referencia (opcional)',
  confirmation: 'Confirmo que quiero anular este abono. El recibo y el motivo quedarán en el historial.',
  back: 'Volver al recibo',
  confirm: 'Confirmar anulación',
  confirming: 'Anulando abono…',
  alreadyVoided: 'Este abono ya fue anulado. Cierra y actualiza el historial.',
  contextFailed: 'No pudimos cargar la anulación.',
  voidFailed: 'No se confirmó la anulación.',
  offline: 'Conéctate para anular un abono.',
  contextIncomplete: 'No pudimos confirmar los turnos autorizados. Cierra y vuelve a abrir el recibo.',
  uncertain: 'No se confirmó la anulación. Revisa tu conexión y reintenta con los mismos datos; no registres otro movimiento.',
} as const;

/** The refusals of the hosted service, by the code it raises. */
export const voidRefusals: Readonly<Record<string, string>> = {
  PORTFOLIO_VOID_FORBIDDEN: 'Dirección no ha autorizado anular abonos para este usuario.',
  PORTFOLIO_VOID_NOT_FOUND: 'No encontramos este abono en tu negocio.',
  PORTFOLIO_VOID_ALREADY_VOIDED: 'El abono ya está anulado. Actualiza la cartera; no lo registres nuevamente.',
  PORTFOLIO_VOID_CURRENT_SESSION_REQUIRED:
    'Selecciona un turno abierto de hoy en la sucursal del abono. Los cierres anteriores no se modifican.',
  PORTFOLIO_VOID_SESSION_FORBIDDEN: 'Este turno corresponde a otro operador. Selecciona tu turno o consulta Dirección.',
  PORTFOLIO_VOID_INVALID_REFUND_METHOD:
    'Selecciona un medio activo de devolución de dinero; no Crédito propio, Anticipo ni Nota crédito.',
  PORTFOLIO_VOID_RETRY_CONFLICT: 'La solicitud ya fue utilizada con otros datos. Actualiza el historial antes de continuar.',
  PORTFOLIO_VOID_RECONCILIATION_REQUIRED:
    'Este abono tiene ajustes relacionados o saldos que necesitan conciliación. No se modificó nada; Dirección debe revisar la factura y su historial.',
  PORTFOLIO_VOID_STALE: 'El abono cambió. Actualiza el historial antes de anularlo.',
  PORTFOLIO_VOID_INVALID: 'Revisa el motivo (mínimo 8 caracteres), el turno y la devolución seleccionada.',
};
