// The product search of a correction's draft line, run on every keystroke over the whole
// catalogue. Accents are folded away (so "cafe" finds "Café"), and that folding, the costly part,
// is done once per catalogue: a keystroke folds only the query and scans plain texts.
import type { Product } from '../../../core/records/catalogRecords';

export const correctionSearchMinimumLength = 2;
const correctionSearchResultLimit = 8;

type SearchableProduct = Pick<Product, 'name' | 'reference' | 'barcode'>;

// The folded texts of a product are kept between separators no typed query holds, so one
// `includes` tests the three without matching across two of them, and a query between two
// separators is a whole text.
const fieldSeparator = '\u0000';
const accentMarks = /[\u0300-\u036f]/g;
const beyondAscii = /\P{ASCII}/u;

export interface CorrectionSearchIndex<P extends SearchableProduct = Product> {
  /** In catalogue order; text is the folded name, reference and barcode, each between separators. */
  entries: readonly { product: P; text: string }[];
}

/**
 * Decomposed, accent marks removed, trimmed and lower-cased. Spanish has no case mappings of its
 * own, so the plain lower case is the Spanish one and spares a locale lookup per text; plain ASCII
 * has nothing to decompose.
 */
export function foldForSearch(text: string): string {
  const bare = beyondAscii.test(text) ? text.normalize('NFD').replace(accentMarks, '') : text;
  return bare.trim().toLowerCase();
}

export function buildCorrectionSearchIndex<P extends SearchableProduct>(products: readonly P[]): CorrectionSearchIndex<P> {
  const entries = products.map((product) => {
    const texts = [product.name, product.reference, product.barcode].map((text) => foldForSearch(text ?? ''));
    return { product, text: `${fieldSeparator}${texts.join(fieldSeparator)}${fieldSeparator}` };
  });
  return { entries };
}

/** Up to 8 products, in catalogue order, whose name, reference or barcode holds the text; none under 2 characters. */
export function searchCorrectionProducts<P extends SearchableProduct>(index: CorrectionSearchIndex<P>, searchText: string): P[] {
  const query = foldForSearch(searchText);
  if (query.length < correctionSearchMinimumLength) return [];
  const results: P[] = [];
  for (const { product, text } of index.entries) {
    if (!text.includes(query)) continue;
    results.push(product);
    if (results.length === correctionSearchResultLimit) break;
  }
  return results;
}
