import { HttpError } from '../../http/httpIo.mjs';

// The twelve denominations a register counts, and the checks of a typed count.
// The 1,000-peso value exists as a bill ("1000") and as a coin ("coin-1000").

export const denominationKeys = ['100000', '50000', '20000', '10000', '5000', '2000', '1000', 'coin-1000', '500', '200', '100', '50'];

const maxCount = 10_000;

const valueOf = (key) => Number(key.replace(/^coin-/, ''));

// Every key of the twelve, a missing one counting 0; anything else is refused.
export function checkedCounts(counts) {
  if (counts === null || typeof counts !== 'object' || Array.isArray(counts)) throw new HttpError(422, 'El conteo de la caja no es válido.');
  for (const [key, count] of Object.entries(counts)) {
    if (!denominationKeys.includes(key)) throw new HttpError(422, `La denominación ${key} no existe en el conteo de la caja.`);
    if (!Number.isInteger(count) || count < 0 || count > maxCount) {
      throw new HttpError(422, `La cantidad de ${key} debe ser un número entero entre 0 y ${maxCount}.`);
    }
  }
  return Object.fromEntries(denominationKeys.map((key) => [key, counts[key] ?? 0]));
}

export const countedCop = (counts) => denominationKeys.reduce((sum, key) => sum + valueOf(key) * (counts[key] ?? 0), 0);
