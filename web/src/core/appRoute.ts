/** The tenant setup wizard answers "/setup" (trailing slashes ignored) and any address whose query holds `setup`. */
export function isTenantSetupRoute(pathname: string, search: string): boolean {
  const path = pathname.replace(/\/+$/, '') || '/';
  return path === '/setup' || new URLSearchParams(search).has('setup');
}
