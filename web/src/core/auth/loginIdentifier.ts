// One spelling of a login for the sign-in and for new accounts: the same
// typed text must reach the server as the same identifier.
export function normalizeUsername(text: string): string {
  return text.trim().toLocaleLowerCase('es-CO');
}
