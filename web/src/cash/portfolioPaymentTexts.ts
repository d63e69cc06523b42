// The texts of recording a portfolio payment, shown to the operator unchanged.
export const portfolioPaymentTexts = {
  invoiceOffline: 'Conéctate para registrar el abono a esta factura.',
  invoiceLegacyOtherTenant: 'La factura heredada no corresponde a este negocio.',
  invoiceFailed: 'No pudimos registrar el abono. Revisa la conexión e intenta de nuevo.',
  legacyOtherTenant: 'El cobro histórico solo está disponible en staging.',
  legacyOffline: 'No hay conexión con la cartera histórica.',
  legacyFailed: 'No pudimos registrar el cobro heredado.',
  legacyRefreshWarning: 'El cobro quedó guardado. No lo repitas: actualiza la cartera para consultar el saldo.',
} as const;

/** What a refusal of the invoice payment procedure means, by the code its message holds. */
export const invoicePaymentRefusals: readonly (readonly [code: string, text: string])[] = [
  ['PORTFOLIO_AMOUNT_EXCEEDS_BALANCE', 'El abono supera el saldo pendiente de esta factura. Actualiza la cartera y revisa el valor.'],
  ['PORTFOLIO_INVALID_RECEIVABLE', 'La factura ya está pagada o no pertenece a este cliente. Actualiza la cartera.'],
  ['PORTFOLIO_CASH_REGISTER_CLOSED', 'Abre la caja antes de registrar el abono.'],
  ['PORTFOLIO_INVALID_PAYMENT_METHOD', 'Elige un medio de pago activo distinto de Crédito propio.'],
  ['PORTFOLIO_REQUEST_ALREADY_USED', 'Este abono ya fue registrado. Cierra el cobro y revisa el recibo antes de iniciar otro.'],
];
