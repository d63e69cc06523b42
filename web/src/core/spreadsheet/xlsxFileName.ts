const combiningMarks = /[\u0300-\u036f]/g;
const outsideSafeSet = /[^A-Za-z0-9._-]+/g;

/** A download base name of plain ASCII words joined by hyphens, "reporte" when nothing is left. */
export function xlsxFileName(baseName: string): string {
  const safe = baseName
    .normalize('NFD')
    .replace(combiningMarks, '')
    .replace(outsideSafeSet, '-')
    .replace(/^-+|-+$/g, '');
  return safe === '' ? 'reporte' : safe;
}
