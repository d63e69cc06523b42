import type { TaskId } from './workspaceTasks';

export type ModuleLoadingKey = TaskId | 'rutas';

// The bold line and the sentence of the loading card of each task.
export const moduleLoadingTexts: Record<ModuleLoadingKey, { line: string; sentence: string }> = {
  facturacion: { line: 'Abriendo facturación…', sentence: 'Atiende con confianza y mantén tus cuentas claras.' },
  'modificar-facturas': { line: 'Cargando documentos…', sentence: 'Revisa cada corrección con tus cuentas a la vista.' },
  'pedidos-y-rutas': { line: 'Cargando pedidos…', sentence: 'Menos enredos, más control de tus entregas.' },
  rutas: { line: 'Cargando rutas…', sentence: 'Cada paquete claro. Cada entrega organizada.' },
  'devoluciones-venta': { line: 'Cargando devoluciones…', sentence: 'Revisa lo que regresa y conserva tus cuentas claras.' },
  clientes: { line: 'Cargando clientes…', sentence: 'Encuentra a quién atender y consulta su historial.' },
  cartera: { line: 'Cargando cartera…', sentence: 'Tus cuentas claras para dar el siguiente paso.' },
  anticipos: { line: 'Cargando anticipos…', sentence: 'Consulta el dinero disponible de cada cliente.' },
  'cuadre-caja': { line: 'Cargando caja…', sentence: 'Cada movimiento visible para revisar tu turno.' },
  configuracion: { line: 'Cargando configuración…', sentence: 'Organiza las reglas que necesita tu equipo.' },
  inventario: { line: 'Cargando inventario…', sentence: 'Saber qué tienes es decidir mejor.' },
  'reporte-ventas': { line: 'Cargando ventas…', sentence: 'Revisa tus resultados con la información a la mano.' },
  crear: { line: 'Cargando catálogo…', sentence: 'Prepara tu próximo producto con sus datos claros.' },
  entrada: { line: 'Cargando entradas…', sentence: 'Registra lo que recibes y conoce tus existencias.' },
  'traslados-bodegas': { line: 'Cargando traslados…', sentence: 'Mueve existencias entre bodegas sin cambiar el total.' },
  salida: { line: 'Cargando salidas…', sentence: 'Deja claro qué sale y por qué.' },
  'reporte-entradas': { line: 'Cargando entradas…', sentence: 'Consulta qué recibiste y cuándo.' },
  'reporte-salidas': { line: 'Cargando salidas…', sentence: 'Consulta qué salió y su motivo.' },
  compras: { line: 'Cargando compras…', sentence: 'Prepara lo que necesitas para abastecer tu negocio.' },
  'resumen-compras': { line: 'Cargando compras…', sentence: 'Consulta lo comprado y lo que falta por pagar.' },
  'cuentas-pagar': { line: 'Cargando cuentas por pagar…', sentence: 'Identifica tus próximos pagos sin perder el orden.' },
  'devoluciones-proveedor': { line: 'Cargando devoluciones a proveedor…', sentence: 'Revisa lo que devuelves y conserva su trazabilidad.' },
  'pagos-proveedores': { line: 'Cargando pagos…', sentence: 'Consulta lo pagado a cada proveedor.' },
  'desempeno-proveedores': { line: 'Cargando proveedores…', sentence: 'Revisa tus compras para decidir con información.' },
};

export const slowLoadingNotice =
  'Está tardando más de lo habitual. Revisa tu conexión; la información aún no ha terminado de cargar.';

export const slowLoadingAfterMs = 12_000;
