// Splitting an order's lines into numbered packages. The operator types how much of each line
// goes in each package; the summary says what is missing or over, and only a split that covers
// every line exactly, with no empty package, becomes the packages sent to the server.
import type { DeliveryOrder, DeliveryPackage } from '../records/deliveryOrder';
import { formatQuantity } from '../../../core/numbers/decimalText';
import { quantityText } from '../../../core/text/countText';

const largestPackageCount = 20;

// Sums of typed decimals are compared within this much of the line's quantity.
const sumTolerance = 0.0001;

/** Quantities typed per (package number, line id), keyed by `allocationKey`; a missing one counts 0. */
export type PackageAllocation = Readonly<Record<string, number>>;

type AllocatedOrder = Pick<DeliveryOrder, 'lines'>;

const packageTexts = {
  invalid: 'Usa cantidades válidas, sin negativos.',
  missing: (remaining: number) => `Te faltan ${quantityText(remaining, 'unidad', 'unidades')} por asignar.`,
  over: (remaining: number) => `Asignaste ${quantityText(-remaining, 'unidad', 'unidades')} de más. Revisa los paquetes.`,
  complete: (assigned: number) => `¡Listo! ${quantityText(assigned, 'unidad asignada', 'unidades asignadas')}.`,
  emptyPackages: (numbers: readonly number[]) =>
    `Agrega productos a los paquetes ${numbers.join(', ')} o reduce el número de paquetes.`,
  sumMismatch: (productName: string, quantity: number, sum: number) =>
    `Revisa ${productName}: el pedido tiene ${quantityText(quantity, 'unidad', 'unidades')} y los paquetes suman ${formatQuantity(sum)}.`,
  emptyPackage: 'Cada paquete debe contener al menos un producto.',
} as const;

export function allocationKey(packageNumber: number, lineId: string): string {
  return `${packageNumber}:${lineId}`;
}

export function allocationOf(allocation: PackageAllocation, packageNumber: number, lineId: string): number {
  return allocation[allocationKey(packageNumber, lineId)] ?? 0;
}

export function withAllocation(
  allocation: PackageAllocation,
  packageNumber: number,
  lineId: string,
  quantity: number,
): PackageAllocation {
  return { ...allocation, [allocationKey(packageNumber, lineId)]: quantity };
}

/** The count the dialog opens with: the order's current packages, at least 1. */
export function initialPackageCount(order: Pick<DeliveryOrder, 'packages'>): number {
  return Math.max(1, Math.min(largestPackageCount, order.packages.length));
}

/** Every line whole in package 1. */
export function initialAllocation(order: AllocatedOrder): PackageAllocation {
  return Object.fromEntries(order.lines.map((line) => [allocationKey(1, line.lineId), line.quantity]));
}

/** "Paquetes" as typed, within 1 to 20; 0, empty or not a number is 1, and a fraction is cut. */
export function clampPackageCount(value: string | number): number {
  const count = Math.trunc(Number(value));
  if (!Number.isFinite(count) || count === 0) return 1;
  return Math.max(1, Math.min(largestPackageCount, count));
}

interface LineAllocationSummary {
  lineId: string;
  productName: string;
  quantity: number;
  assigned: number;
  /** quantity − assigned, rounded to 3 decimals. */
  remaining: number;
  /** Some allocation of the line is negative or not a number. */
  invalid: boolean;
  /** Valid and exactly covered. */
  ready: boolean;
  /** The sentence shown after the product name and " · ". */
  text: string;
}

export interface PackageAllocationSummary {
  lines: LineAllocationSummary[];
  /** Package numbers 1..count in which no line has more than 0. */
  emptyPackages: number[];
  /** The notice naming the empty packages, or null when there are none. */
  emptyPackagesText: string | null;
  ready: boolean;
}

function packageNumbers(count: number): number[] {
  return Array.from({ length: count }, (_, index) => index + 1);
}

function lineText(invalid: boolean, remaining: number, assigned: number): string {
  if (invalid) return packageTexts.invalid;
  if (remaining > 0) return packageTexts.missing(remaining);
  if (remaining < 0) return packageTexts.over(remaining);
  return packageTexts.complete(assigned);
}

export function packageAllocationSummary(
  order: AllocatedOrder,
  count: number,
  allocation: PackageAllocation,
): PackageAllocationSummary {
  const numbers = packageNumbers(count);
  const lines = order.lines.map((line): LineAllocationSummary => {
    const quantities = numbers.map((number) => allocationOf(allocation, number, line.lineId));
    const assigned = quantities.reduce((sum, quantity) => sum + quantity, 0);
    const remaining = Math.round((line.quantity - assigned) * 1000) / 1000;
    const invalid = quantities.some((quantity) => !Number.isFinite(quantity) || quantity < 0);
    return {
      lineId: line.lineId,
      productName: line.productName,
      quantity: line.quantity,
      assigned,
      remaining,
      invalid,
      ready: !invalid && remaining === 0,
      text: lineText(invalid, remaining, assigned),
    };
  });
  const emptyPackages = numbers.filter(
    (number) => !order.lines.some((line) => allocationOf(allocation, number, line.lineId) > 0),
  );
  return {
    lines,
    emptyPackages,
    emptyPackagesText: emptyPackages.length === 0 ? null : packageTexts.emptyPackages(emptyPackages),
    ready: emptyPackages.length === 0 && lines.every((line) => line.ready),
  };
}

/**
 * The packages to send: per package the lines with more than 0, empty packages dropped. Throws
 * the sentence to show when a line's packages do not add up to it or a package is empty.
 */
export function buildOrderPackages(order: AllocatedOrder, count: number, allocation: PackageAllocation): DeliveryPackage[] {
  const packages = packageNumbers(count)
    .map((number) => ({
      number,
      contents: order.lines
        .filter((line) => allocationOf(allocation, number, line.lineId) > 0)
        .map((line) => ({ lineId: line.lineId, quantity: allocationOf(allocation, number, line.lineId) })),
    }))
    .filter((pack) => pack.contents.length > 0);
  for (const line of order.lines) {
    const sum = packages.reduce(
      (total, pack) => total + (pack.contents.find((item) => item.lineId === line.lineId)?.quantity ?? 0),
      0,
    );
    if (Math.abs(sum - line.quantity) > sumTolerance) {
      throw new Error(packageTexts.sumMismatch(line.productName, line.quantity, sum));
    }
  }
  if (packages.length !== count) throw new Error(packageTexts.emptyPackage);
  return packages;
}
