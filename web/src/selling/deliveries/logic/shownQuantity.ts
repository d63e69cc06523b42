import { fromScaled, scaledHalfUp } from '../../logic/exactDecimals';

/** A quantity as texts show it: rounded half up to 3 decimals, so 0.1 + 0.2 reads 0.3. */
export function shownQuantity(quantity: number): string {
  const magnitude = fromScaled(scaledHalfUp(Math.abs(quantity), 3), 3);
  return String(quantity < 0 && magnitude !== 0 ? -magnitude : magnitude);
}
