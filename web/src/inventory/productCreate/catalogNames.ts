// The names of new groups and price lists, and how a created one joins the form's list.

const catalogNameMinLength = 2;
export const catalogNameMaxLength = 60;

/** The trimmed name when it has 2 to 60 characters, else null. */
export function acceptedCatalogName(typed: string): string | null {
  const name = typed.trim();
  return name.length >= catalogNameMinLength && name.length <= catalogNameMaxLength ? name : null;
}

const collator = new Intl.Collator('es-CO');

/** The list with the created item in place of any with its id, sorted by name as Colombia reads it. */
export function withCreated<T extends { id: string; name: string }>(items: readonly T[], created: T): T[] {
  return [...items.filter((item) => item.id !== created.id), created].sort((a, b) => collator.compare(a.name, b.name));
}
