import type { ReturnReason } from './salesReturnRecords';

/** The reasons of a return, in the order the reason select offers them. */
export const returnReasonLabels: Readonly<Record<ReturnReason, string>> = Object.freeze({
  changed_mind: 'El cliente cambió de opinión',
  defective: 'Producto defectuoso',
  invoice_error: 'Corrección de la venta',
  other: 'Otro motivo',
  wrong_product: 'Producto equivocado',
});

export const returnReasonCodes = Object.keys(returnReasonLabels) as ReturnReason[];
