// @vitest-environment node
import { buildCorrectionSearchIndex, searchCorrectionProducts } from './correctionSearch';

const product = (id: string, name: string, reference = '', barcode = '') => ({ id, name, reference, barcode });

const catalogue = [
  product('cafe', 'Café molido 500 g', 'CAF-001', '7701234000017'),
  product('panela', 'Panela redonda', 'PAN-002', ''),
  product('jabon', 'JABÓN de barra', '', '7709990001'),
  product('cable', 'Cable eléctrico', 'ELE-10', '7701112223334'),
  ...Array.from({ length: 10 }, (_, at) => product(`tornillo-${at}`, `Tornillo ${at}`, `TOR-${at}`)),
];
const index = buildCorrectionSearchIndex(catalogue);
const ids = (text: string) => searchCorrectionProducts(index, text).map((found) => found.id);

describe('searchCorrectionProducts', () => {
  it.each([
    ['accents folded in the query and the names', 'CAFÉ', ['cafe']],
    ['accents typed without them', 'jabon', ['jabon']],
    ['blanks around the text trimmed', '  electrico ', ['cable']],
    ['a reference', 'pan-0', ['panela']],
    ['part of a barcode', '999000', ['jabon']],
    ['a single character finds nothing', 'c', []],
    ['a single character with blanks finds nothing', ' c  ', []],
    ['no product holds it', 'zzz', []],
    ['no match across two fields', 'redonda pan', []],
    ['at most 8, in catalogue order', 'tornillo', ['tornillo-0', 'tornillo-1', 'tornillo-2', 'tornillo-3', 'tornillo-4', 'tornillo-5', 'tornillo-6', 'tornillo-7']],
  ])('%s', (_case, text, found) => {
    expect(ids(text)).toEqual(found);
  });
});
