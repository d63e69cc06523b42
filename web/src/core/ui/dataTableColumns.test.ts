// @vitest-environment node
import { sortRows, type DataTableColumn } from './dataTableColumns';

const byName: DataTableColumn<{ name: string }> = { key: 'name', header: 'Nombre', cell: (row) => row.name, sortValue: (row) => row.name };

describe('sortRows', () => {
  it('orders texts in Spanish, ignoring accents and case, numbers inside texts by value, and keeps ties in place', () => {
    const rows = [{ name: 'Ñame' }, { name: 'árbol' }, { name: 'Tubo 10' }, { name: 'Arbol' }, { name: 'tubo 9' }, { name: 'Nuez' }];
    expect(sortRows(rows, byName, 'ascending').map((row) => row.name)).toEqual(['árbol', 'Arbol', 'Nuez', 'Ñame', 'tubo 9', 'Tubo 10']);
    expect(rows[0]?.name).toBe('Ñame');
  });
});
