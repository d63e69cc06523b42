// The lines of a movement being recorded: what each shows live (before, after, cost, total), which
// ones cannot be saved, the form's totals and the request that a confirmed movement sends.
import { formatMoneyInput, parseMoneyInput } from '../../../core/money/moneyInput';
import type { InventoryMovementLineRequest, InventoryMovementRequest } from '../../../core/records/writeRequests';
import { addQuantities, lineTotalCop, subtractQuantity, toThousandths } from '../../../core/records/stockQuantity';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import type { Product } from '../../records/product';

/** A line as the form keeps it before saving; the texts are as typed. */
export interface MovementDraftLine {
  product: Product;
  quantity: string;
  unitCost: string;
  lot: string;
  expiresOn: string;
}

export interface LineFigures {
  before: number;
  /** The quantity text's number, 0 when it is not one. */
  quantity: number;
  after: number;
  /** Whole pesos of the cost text; NaN when it is not an amount. */
  cost: number;
  total: number;
  invalid: boolean;
}

export function stockAt(product: Product, locationId: string): number {
  return product.locationStock[locationId] ?? 0;
}

export function newDraftLine(product: Product): MovementDraftLine {
  return { product, quantity: '1', unitCost: formatMoneyInput(String(product.costPriceCop ?? 0)), lot: '', expiresOn: '' };
}

// Every quantity typed with up to 3 decimals passes; the tolerance absorbs the float error of q × 1000.
function hasAtMostThreeDecimals(quantity: number): boolean {
  const thousandths = quantity * 1000;
  return Math.abs(thousandths - Math.round(thousandths)) <= 0.00001;
}

export function lineFigures(line: MovementDraftLine, kind: InventoryMovementKind, locationId: string): LineFigures {
  const before = stockAt(line.product, locationId);
  const typed = Number(line.quantity);
  const readable = Number.isFinite(typed);
  const quantity = readable ? typed : 0;
  const after = kind === 'entry' ? addQuantities(before, quantity) : subtractQuantity(before, quantity);
  const cost = kind === 'entry' ? parseMoneyInput(line.unitCost) : (line.product.costPriceCop ?? 0);
  const quantityFine = readable && quantity > 0 && hasAtMostThreeDecimals(quantity);
  const costFine = Number.isSafeInteger(cost) && cost >= 0;
  const withinStock = kind === 'entry' || toThousandths(quantity) <= toThousandths(before);
  const total = quantityFine && costFine ? lineTotalCop(quantity, cost) : 0;
  return { before, quantity, after, cost, total, invalid: !(quantityFine && costFine && withinStock) };
}

export interface MovementTotals {
  lineCount: number;
  units: number;
  valueCop: number;
  anyInvalid: boolean;
}

export function movementTotals(lines: readonly MovementDraftLine[], kind: InventoryMovementKind, locationId: string): MovementTotals {
  const figures = lines.map((line) => lineFigures(line, kind, locationId));
  return {
    lineCount: lines.length,
    units: addQuantities(...figures.map((figure) => figure.quantity)),
    valueCop: figures.reduce((sum, figure) => sum + figure.total, 0),
    anyInvalid: figures.some((figure) => figure.invalid),
  };
}

export interface MovementFormState {
  kind: InventoryMovementKind;
  locationId: string;
  effectiveDate: string;
  lines: readonly MovementDraftLine[];
  saving: boolean;
}

export function canSubmitMovement({ kind, locationId, effectiveDate, lines, saving }: MovementFormState): boolean {
  return Boolean(locationId) && Boolean(effectiveDate) && lines.length > 0 && !saving && !movementTotals(lines, kind, locationId).anyInvalid;
}

export type MovementRequestContent = Omit<InventoryMovementRequest, 'requestId'>;

export interface MovementRequestInput {
  kind: InventoryMovementKind;
  locationId: string;
  effectiveDate: string;
  invoiceNumber: string;
  reason: string;
  note: string;
  lines: readonly MovementDraftLine[];
}

function requestLine(line: MovementDraftLine, kind: InventoryMovementKind): InventoryMovementLineRequest {
  const request: InventoryMovementLineRequest = { productId: line.product.id, quantity: Number(line.quantity) };
  if (kind === 'exit') return request;
  request.unitCostCop = parseMoneyInput(line.unitCost);
  const lot = line.lot.trim();
  if (lot) request.lot = lot;
  if (line.expiresOn) request.expiresOn = line.expiresOn;
  return request;
}

/** The content of a movement's request as the form holds it (all but its id); absent fields are left out. */
export function buildMovementRequest(input: MovementRequestInput): MovementRequestContent {
  const request: MovementRequestContent = {
    effectiveDate: input.effectiveDate,
    kind: input.kind,
    lines: input.lines.map((line) => requestLine(line, input.kind)),
    locationId: input.locationId,
  };
  if (input.kind === 'entry' && input.invoiceNumber !== '') request.invoiceNumber = input.invoiceNumber;
  const note = input.note.trim();
  if (note) request.note = note;
  if (input.kind === 'exit') request.reason = input.reason;
  return request;
}
