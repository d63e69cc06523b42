import { countText } from '../text/countText';
// The texts of the offline routing and of the sync engine.
export const syncTexts = {
  queueOnlyOnDesktop: 'La cola offline solo está disponible en Tendral POS Desktop.',
  notConfirmed: 'El servidor no confirmó la operación.',
  conflictDefault: 'Conflicto con otro equipo.',
  rejectedDefault: 'Operación rechazada por el servidor.',
  syncFailed: 'No fue posible sincronizar.',
  orderNeedsConnection: 'Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.',
  advanceNeedsConnection: 'Conéctate para usar un anticipo. El saldo debe verificarse antes de guardar la venta.',
  cashNeverOpenedOnline: 'Abre esta caja una vez con conexión antes de usarla offline.',
  cashNotOpenHere: 'No encontramos esta caja abierta en este equipo.',
  paymentExceedsBalance: 'El abono supera el saldo de las facturas elegidas.',
  creditOverdue: 'El cliente tiene facturas vencidas: no puede recibir otro crédito. Cobra con otro medio de pago.',
  creditLimitReached: (count: number) =>
    `El cliente ya tiene ${countText(count, 'factura a crédito pendiente', 'facturas a crédito pendientes')}: no puede recibir otro crédito. Cobra con otro medio de pago.`,
  creditNeedsConnection: 'Conéctate para vender a crédito a este cliente. Su cartera debe verificarse antes de guardar la venta.',
  // The sale number of a credit invoice queued on this device, until the server numbers it.
  queuedSaleNumber: 'Por sincronizar',
  // The desktop store's own refusal when this launch holds no offline session yet.
  noActiveOfflineSession: 'no active offline session',
} as const;
