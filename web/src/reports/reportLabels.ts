// The workbooks' own wordings; other screens may word the same codes differently.

export type LabelTable = Readonly<Record<string, string>>;

export const documentTypeLabels: LabelTable = {
  electronic: 'Factura electrónica',
  remittance: 'Remisión',
};

export const movementKindLabels: LabelTable = {
  entry: 'Entrada',
  exit: 'Salida',
};

export const returnReasonLabel: LabelTable = {
  changed_mind: 'Cambio de opinión',
  defective: 'Producto defectuoso',
  invoice_error: 'Error en la factura',
  other: 'Otro',
  wrong_product: 'Producto equivocado',
};

/** The label of a code, or undefined for an unknown one (never an inherited name such as "toString"). */
export function labelOf(table: LabelTable, code: string | null | undefined): string | undefined {
  return code != null && Object.hasOwn(table, code) ? table[code] : undefined;
}

const receivableStatusLabels: LabelTable = {
  paid: 'Pagada',
  overdue: 'Vencida',
  due_soon: 'Por vencer',
};

export function receivableStatusLabel(status: string | null | undefined): string {
  return labelOf(receivableStatusLabels, status) ?? 'Al día';
}
