const alreadyLabelled = /^nit /i;

/** The tax id as documents show it: "NIT 900123456-7", or "NIT pendiente" when there is none. */
export function formatTaxId(taxId: string | null | undefined, checkDigit = ''): string {
  const trimmed = (taxId ?? '').trim();
  if (trimmed === '') return 'NIT pendiente';
  if (alreadyLabelled.test(trimmed)) return trimmed;
  const digit = checkDigit.trim();
  return digit === '' ? `NIT ${trimmed}` : `NIT ${trimmed}-${digit}`;
}
