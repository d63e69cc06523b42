export const deliveriesPageTexts = {
  heading: 'Pedidos y rutas',
  kicker: 'Ventas · Entregas',
  ordersView: 'Pedidos',
  routesView: 'Rutas',
  intro: 'Tu equipo prepara cada pedido sin repetir datos. Cuando esté listo, lo facturas y organizas su entrega.',
  cancelled: 'Pedido cancelado. No se modificaron ventas, dinero ni inventario.',
  reopened: 'Pedido listo para editar. Confirma los paquetes nuevamente al terminar.',
  reopenLost: 'No pudimos abrir el pedido para editar. Actualiza la lista.',
} as const;
