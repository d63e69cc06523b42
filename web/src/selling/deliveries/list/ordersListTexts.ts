import { countText } from '../../../core/text/countText';
export const ordersListTexts = {
  heading: 'Pedidos',
  registered: ' registrados',
  hint:
    'Primero por preparar, luego listos para facturar y facturados. Dentro de cada estado, la fecha de entrega más próxima va primero; los atrasados encabezan la lista. Por defecto se muestran los pedidos de hoy; cambia las fechas para consultar otros días.',
  statusFilter: 'Estado',
  fromFilter: 'Entrega desde',
  toFilter: 'Entrega hasta',
  today: 'Hoy',
  showAll: 'Ver todos',
  batchHint: '¿Tienes varios listos? Selecciónalos para facturarlos uno a uno sin repetir productos.',
  batchButton: (count: number) => `Facturar seleccionados (${count})`,
  noneForFilters: 'No hay pedidos para estos filtros.',
  noneYet: 'Todavía no hay pedidos. Crea el primero arriba.',
  edit: 'Editar',
  prepare: 'Preparar',
  includeInBatch: 'Incluir en lote',
  selectForBatch: (number: string) => `Seleccionar ${number} para facturar en lote`,
  reopen: 'Volver a editar',
  invoice: 'Facturar pedido',
  showInvoice: 'Ver factura',
  labels: (count: number) => `Etiquetas (${count})`,
  label: (packageNumber: number, count: number) => `Etiqueta ${packageNumber}/${count}`,
  cancel: (number: string) => `Cancelar ${number}`,
  cancelTitle: 'Cancelar pedido sin facturar',
  lineSummary: (lines: number, packages: number, state: string) => `${countText(lines, 'línea', 'líneas')} · ${countText(packages, 'paquete', 'paquetes')} · ${state}`,
} as const;

export const cancelDialogTexts = {
  heading: (number: string) => `¿Cancelar ${number}?`,
  warning:
    '¿Estás seguro? El pedido dejará de estar pendiente y conservará su historial. No se creará ni anulará una factura y no se moverá dinero o inventario.',
  back: 'Volver',
  confirm: 'Sí, cancelar pedido',
  confirming: 'Cancelando…',
} as const;
