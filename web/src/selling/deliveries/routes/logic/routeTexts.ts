// The system's own texts of the routes view, in one place.
export const routeTexts = {
  created: 'Ruta creada. Ordena las paradas, imprime la hoja y despacha.',
  reordered: 'Orden actualizado.',
  dispatched: 'Ruta despachada. Al regresar, registra cada entrega.',
  delivered: 'Entrega registrada. No se ha registrado un pago.',
  notDelivered: 'Pedido no entregado. Su factura permanece vigente.',
  nothingTicked: 'Selecciona pedidos facturados.',
  noCandidates: 'No hay pedidos facturados pendientes de ruta.',
  noRoutes: 'No hay rutas para las fechas seleccionadas.',
  noSelection: 'Elige una ruta para ver sus entregas.',
  verifyFailed: 'No pudimos verificar todas las entregas. Actualiza la ruta antes de imprimir.',
  verifying: 'Verificando ruta…',
  generalFailure: 'No pudimos completar la operación. Intenta nuevamente.',
  olderRoutes: (hiddenCount: number) => `Ver rutas anteriores (${hiddenCount})`,
} as const;
