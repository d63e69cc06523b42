/**
 * The quantity field's text after a keystroke: a decimal comma becomes a point, anything but digits
 * and points is dropped, and at most one point with 3 decimals after it remains
 * ("1,2345" gives "1.234"; "1.2.3" gives "1.23").
 */
export function sanitizeQuantityText(text: string): string {
  const [whole = '', ...decimals] = text
    .replace(',', '.')
    .replace(/[^0-9.]/g, '')
    .split('.');
  return decimals.length === 0 ? whole : `${whole}.${decimals.join('').slice(0, 3)}`;
}
