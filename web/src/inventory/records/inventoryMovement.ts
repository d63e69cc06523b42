// A saved stock entry or exit as the movement list and the online create return it, and the
// exit reasons with their labels.

export type InventoryMovementKind = 'entry' | 'exit';

interface InventoryMovementLine {
  lineNumber: number;
  productId: string;
  productName: string;
  productReference: string;
  barcode: string;
  /** Units, up to 3 decimals. */
  quantity: number;
  unitCostCop: number;
  totalValueCop: number;
  /** The location's stock before and after this movement. */
  beforeStock: number;
  afterStock: number;
  lot?: string | null;
  expiresOn?: string | null;
}

export interface InventoryMovement {
  id: string;
  /** The server's consecutive number, shown as it comes (e.g. "ENT-0001"). */
  number: string;
  kind: InventoryMovementKind;
  /** YYYY-MM-DD, the business date. */
  effectiveDate: string;
  /** Timestamp of registration. */
  createdAt: string;
  locationName: string;
  /** Supplier invoice of an entry. */
  invoiceNumber?: string | null;
  /** Exit reason code. */
  reason?: string | null;
  note?: string | null;
  lineCount: number;
  totalQuantity: number;
  totalValueCop: number;
  /** Only false hides costs; true or absent means visible. */
  costsVisible?: boolean;
  lines: InventoryMovementLine[];
}

/** The answer of the movement list, newest first. */
export interface InventoryMovementList {
  movements: InventoryMovement[];
}

/** The answer of an online movement save. */
export interface InventoryMovementCreated {
  movement: InventoryMovement;
}

/** The exit reasons the exit form offers, in this order; the first is a new exit's default. */
export const inventoryExitReasons = ['merma', 'consumo_interno', 'traslado', 'devolucion', 'ajuste'] as const;

export type InventoryExitReason = (typeof inventoryExitReasons)[number];

/** Labels of every reason code a movement may carry; "venta" comes from sales and is never offered. */
export const movementReasonLabels: Readonly<Record<InventoryExitReason | 'venta', string>> = {
  merma: 'Merma',
  consumo_interno: 'Consumo interno',
  traslado: 'Traslado',
  devolucion: 'Devolución',
  ajuste: 'Ajuste de inventario',
  venta: 'Venta',
};

/** The label of a reason code; an unknown code reads as itself, never as an inherited name. */
export function movementReasonLabel(code: string): string {
  return Object.hasOwn(movementReasonLabels, code) ? movementReasonLabels[code as keyof typeof movementReasonLabels] : code;
}
