// The heading of each purchasing view and the task whose loading card it shows.
import type { PurchasingView, TaskId } from '../../core/workspace/workspaceTasks';

export interface PurchasingViewHeading {
  taskId: TaskId;
  title: string;
  subtitle: string;
}

export const purchasingKicker = 'PROVEEDORES Y COMPRAS';

export const purchasingViewHeadings: Record<PurchasingView, PurchasingViewHeading> = {
  purchase: { taskId: 'compras', title: 'Compras', subtitle: 'Abastece tu negocio. Más productos, más oportunidades de vender.' },
  summary: { taskId: 'resumen-compras', title: 'Resumen de compras', subtitle: 'Consulta tus compras por fecha, entiende los totales y descarga tu informe.' },
  payables: { taskId: 'cuentas-pagar', title: 'Cuentas por pagar', subtitle: 'Ten tus pagos bajo control. Abona lo que necesites o paga todo.' },
  payments: { taskId: 'pagos-proveedores', title: 'Pagos a proveedores', subtitle: 'Encuentra tus pagos y descarga el periodo que necesitas.' },
  returns: { taskId: 'devoluciones-proveedor', title: 'Devoluciones a proveedor', subtitle: 'Elige la compra y los productos que regresan al proveedor.' },
  performance: { taskId: 'desempeno-proveedores', title: 'Desempeño de proveedores', subtitle: 'Convierte tu historial de compras en decisiones simples y accionables.' },
};

export const purchasingPageTexts = {
  loadFailure: 'No pudimos cargar compras.',
  emptyTitle: 'No pudimos abrir compras',
  retry: 'Reintentar',
};
