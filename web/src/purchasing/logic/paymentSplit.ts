// How the payment of a purchase is divided over payment methods and at most one credit part:
// editing a part, following a change of the net while the confirmation is open, and when a
// split may be saved.
import type { PurchasePaymentMethod } from '../records/purchasingBootstrap';
import type { PurchasePayment } from '../records/payment';
import { paymentTypeForMethodName } from './paymentTypes';
import { formatPurchaseCop, todayInBogota } from './purchaseText';

const maxPaymentParts = 12;
/** The choice "A crédito" beside the payment methods' ids. */
export const creditChoice = 'credit';

type Parts = readonly PurchasePayment[];

function splitSumCop(parts: Parts): number {
  return parts.reduce((sum, part) => sum + part.amountCop, 0);
}

const isCredit = (part: PurchasePayment) => part.paymentType === 'credit';

function methodPart(amountCop: number, method: PurchasePaymentMethod): PurchasePayment {
  return { amountCop, paymentType: paymentTypeForMethodName(method.name), paymentMethodId: method.id };
}

/** One part for the whole net with the default method (else the first); none without methods or net. */
export function initialSplit(netCop: number, methods: readonly PurchasePaymentMethod[]): PurchasePayment[] {
  const method = methods.find((candidate) => candidate.isDefault) ?? methods[0];
  return method && netCop > 0 ? [methodPart(netCop, method)] : [];
}

/** The split the confirmation opens with: the kept one when it still covers the net exactly. */
export function splitOnOpening(parts: Parts, netCop: number, methods: readonly PurchasePaymentMethod[]): PurchasePayment[] {
  return parts.length > 0 && splitSumCop(parts) === netCop ? [...parts] : initialSplit(netCop, methods);
}

const replaceAt = (parts: Parts, index: number, part: PurchasePayment) => parts.map((kept, at) => (at === index ? part : kept));

/** A typed value, held between 0 and what the other parts leave of the net. */
export function setPartAmount(parts: Parts, index: number, typed: number, netCop: number): PurchasePayment[] {
  const others = splitSumCop(parts) - parts[index].amountCop;
  const ceiling = Math.max(0, netCop - others);
  const amountCop = Math.min(ceiling, Math.max(0, Number.isFinite(typed) ? typed : 0));
  return replaceAt(parts, index, { ...parts[index], amountCop });
}

/** Another part is already credit, so this one cannot be. */
export function isCreditChoiceDisabled(parts: Parts, index: number): boolean {
  return parts.some((part, at) => at !== index && isCredit(part));
}

/** Choosing "A crédito" (with the shared credit days) or a payment method for a part. */
export function choosePartMethod(
  parts: Parts,
  index: number,
  choice: string,
  methods: readonly PurchasePaymentMethod[],
  creditDays: number,
): PurchasePayment[] {
  const { amountCop } = parts[index];
  if (choice === creditChoice) {
    return isCreditChoiceDisabled(parts, index) ? [...parts] : replaceAt(parts, index, { amountCop, paymentType: 'credit', creditDays });
  }
  const method = methods.find((candidate) => candidate.id === choice);
  return method ? replaceAt(parts, index, methodPart(amountCop, method)) : [...parts];
}

/** "Días para pagar": at least 1, stored in the part and as the shared credit days. */
export function setPartCreditDays(parts: Parts, index: number, typed: number): { parts: PurchasePayment[]; creditDays: number } {
  const creditDays = Math.max(1, Number.isFinite(typed) ? typed : 1);
  return { parts: replaceAt(parts, index, { ...parts[index], creditDays }), creditDays };
}

export function removePart(parts: Parts, index: number): PurchasePayment[] {
  return parts.filter((_, at) => at !== index);
}

export function canAddPart(parts: Parts, netCop: number, methods: readonly PurchasePaymentMethod[]): boolean {
  return netCop - splitSumCop(parts) > 0 && parts.length < maxPaymentParts && methods.length > 0;
}

/** "+ Otro medio de pago": the remainder with the first method. */
export function addPart(parts: Parts, netCop: number, methods: readonly PurchasePaymentMethod[]): PurchasePayment[] {
  if (!canAddPart(parts, netCop, methods)) return [...parts];
  return [...parts, methodPart(netCop - splitSumCop(parts), methods[0])];
}

/** The parts cover the net exactly; with nothing to pay there is no payment to complete. */
export function isSplitComplete(parts: Parts, netCop: number): boolean {
  return netCop > 0 && splitSumCop(parts) === netCop;
}

export function splitBalanceText(parts: Parts, netCop: number): string {
  if (isSplitComplete(parts, netCop)) return '¡Pago completo!';
  // Withholdings that reach the gross (or lines at cost 0) leave an empty split, which is never valid.
  if (netCop <= 0) return 'No se puede guardar una compra sin valor por pagar. Revisa las retenciones y los costos de los productos.';
  return `Faltan ${formatPurchaseCop(Math.max(0, netCop - splitSumCop(parts)))}`;
}

/**
 * A change of the net (a withholding edited in the confirmation) moves the last part by the
 * change, not below 1; parts that then exceed the net are refilled in order and those left at 0
 * are dropped.
 */
export function followNetChange(parts: Parts, previousNetCop: number, nextNetCop: number): PurchasePayment[] {
  if (parts.length === 0 || previousNetCop === nextNetCop) return [...parts];
  const last = parts[parts.length - 1];
  const moved = replaceAt(parts, parts.length - 1, { ...last, amountCop: Math.max(1, last.amountCop + nextNetCop - previousNetCop) });
  if (splitSumCop(moved) <= nextNetCop) return moved;
  let left = Math.max(0, nextNetCop);
  return moved
    .map((part) => {
      const amountCop = Math.min(part.amountCop, left);
      left -= amountCop;
      return { ...part, amountCop };
    })
    .filter((part) => part.amountCop > 0);
}

/**
 * A split may be saved when its whole-peso parts cover the net exactly, each credit part has its
 * days and each other part a method, within 12 parts and one credit part; the payment date must
 * be set and not after today unless everything is credit.
 */
export function isSplitValid(parts: Parts, netCop: number, paymentDate: string, today: string = todayInBogota()): boolean {
  if (parts.length === 0 || parts.length > maxPaymentParts) return false;
  if (parts.filter(isCredit).length > 1 || splitSumCop(parts) !== netCop) return false;
  const partsSound = parts.every(
    (part) =>
      Number.isSafeInteger(part.amountCop) &&
      part.amountCop > 0 &&
      (isCredit(part) ? (part.creditDays ?? 0) > 0 : Boolean(part.paymentMethodId)),
  );
  if (!partsSound) return false;
  return parts.every(isCredit) || (paymentDate !== '' && paymentDate <= today);
}
