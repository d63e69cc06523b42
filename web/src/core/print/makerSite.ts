/** The maker's web address as printed: without its scheme, which only takes room on paper. */
export function makerSiteText(url: string): string {
  return url.replace(/^[a-z][a-z0-9+.-]*:\/\//i, '');
}
