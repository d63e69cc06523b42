/** A YYYY-MM-DD day as the app's date fields show it: "dd/mm/aaaa". */
export function dateFieldText(iso: string): string {
  return iso.split('-').reverse().join('/');
}
