/** The first letter of each word of the tenant name, at most three, upper case; "TD" when the name gives none. */
export function tenantInitials(tenantName: string): string {
  const initials = tenantName
    .trim()
    .split(/\s+/)
    .map((word) => [...word][0] ?? '')
    .join('')
    .slice(0, 3)
    .toLocaleUpperCase('es-CO');
  return initials || 'TD';
}
