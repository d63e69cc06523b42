// A transfer moves units between two locations of the tenant. The server's head keys are
// snake_case and its line keys camelCase; both are kept as they arrive.

interface CreateTransferLine {
  productId: string;
  quantity: number;
}

/** The body of a transfer's confirmation. */
export interface CreateTransferRequest {
  /** The same for every retry of the same content, so the server applies it once. */
  requestId: string;
  originId: string;
  destinationId: string;
  lines: CreateTransferLine[];
  note: string;
}

interface InventoryTransferLine {
  productId: string;
  productName: string;
  quantity: number;
  originBefore: number;
  originAfter: number;
  destinationBefore: number;
  destinationAfter: number;
}

export interface InventoryTransfer {
  id: string;
  number: number;
  created_at: string;
  origin_name: string;
  destination_name: string;
  note?: string | null;
  created_by?: string | null;
  lines: InventoryTransferLine[];
}

/** "TRS-" and the number padded with zeros to 6 digits. */
export function formatTransferNumber(number: number): string {
  return `TRS-${String(number).padStart(6, '0')}`;
}

/** The units of a transfer, summed in thousandths so that 0.1 + 0.2 stays 0.3. */
export function transferUnits(transfer: Pick<InventoryTransfer, 'lines'>): number {
  return transfer.lines.reduce((sum, line) => sum + Math.round(line.quantity * 1000), 0) / 1000;
}
