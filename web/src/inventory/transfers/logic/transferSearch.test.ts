// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { product } from '../../movements/logic/movementFixtures.testing';
import { buildTransferSearchIndex, searchTransferProducts, transferEnterChoice } from './transferSearch';

const many = Array.from({ length: 40 }, (_, at) => product({ id: `p${at}`, name: `Producto ${at}`, reference: `REF-${at}`, barcode: `77${at}` }));
const cafe = product({ id: 'cafe', name: 'Café Molido', reference: 'CAF-1', barcode: '7701' });
const index = buildTransferSearchIndex([cafe, ...many]);

describe('the transfer product search', () => {
  it.each<[string, string, string[]]>([
    ['folds case only', '  CAFÉ mol ', ['cafe']],
    ['keeps accents as typed', 'cafe', []],
    ['searches the reference', 'caf-1', ['cafe']],
  ])('%s', (_, text, ids) => {
    expect(searchTransferProducts(index, text).map((found) => found.id)).toEqual(ids);
  });

  it('lists the first 30 for an empty text', () => {
    const found = searchTransferProducts(index, '');
    expect(found).toHaveLength(30);
    expect(found[0]).toBe(cafe);
  });

  it('Enter takes the chosen result, else the code match, else the highlighted one', () => {
    const results = searchTransferProducts(index, 'producto 1');
    expect(transferEnterChoice('producto 1', many[12], results, 0)).toBe(many[12]);
    expect(transferEnterChoice('REF-13', undefined, searchTransferProducts(index, 'REF-13'), 0)).toBe(many[13]);
    expect(transferEnterChoice('producto 1', undefined, results, 2)).toBe(results[2]);
    expect(transferEnterChoice('nada', undefined, [], 0)).toBeUndefined();
  });
});
