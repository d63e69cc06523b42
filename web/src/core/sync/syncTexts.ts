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
  // The desktop store's own refusal when this launch holds no offline session yet.
  noActiveOfflineSession: 'no active offline session',
} as const;
