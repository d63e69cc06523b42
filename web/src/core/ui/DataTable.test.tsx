import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { DataTable } from './DataTable';
import type { DataTableColumn } from './dataTableColumns';

interface Product {
  code: string;
  name: string;
  stock: number;
}

const columns: DataTableColumn<Product>[] = [
  { key: 'code', header: 'Código', cell: (product) => product.code },
  { key: 'name', header: 'Producto', cell: (product) => product.name, sortValue: (product) => product.name },
  { key: 'stock', header: 'Existencia', cell: (product) => product.stock, sortValue: (product) => product.stock, align: 'end' },
];

const catalogue: Product[] = Array.from({ length: 10_000 }, (_, index) => ({
  code: `P${String(index + 1).padStart(5, '0')}`,
  name: `Producto ${index + 1}`,
  stock: index % 7,
}));

function bodyRows(): HTMLTableRowElement[] {
  return screen.getAllByRole<HTMLTableRowElement>('row').filter((row) => row.hasAttribute('aria-rowindex') && row.getAttribute('aria-rowindex') !== '1');
}

// jsdom lays nothing out: give the scrolling box the height a browser would.
const viewportHeight = 440;
let clientHeight: PropertyDescriptor | undefined;
beforeAll(() => {
  clientHeight = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'clientHeight');
  Object.defineProperty(HTMLElement.prototype, 'clientHeight', { configurable: true, get: () => viewportHeight });
});
afterAll(() => {
  if (clientHeight) Object.defineProperty(HTMLElement.prototype, 'clientHeight', clientHeight);
});

describe('DataTable', () => {
  it('draws only the rows around the visible part of a 10,000-row catalogue, down to the last one', () => {
    render(<DataTable caption="Catálogo" columns={columns} rows={catalogue} rowKey={(product) => product.code} rowHeight={44} height={viewportHeight} />);
    expect(bodyRows().length).toBeGreaterThan(0);
    expect(bodyRows().length).toBeLessThan(100);
    expect(screen.getByRole('table', { name: 'Catálogo' }).getAttribute('aria-rowcount')).toBe('10001');

    const viewport = screen.getByRole('table').parentElement!;
    act(() => {
      viewport.scrollTop = 44 * 10_000 - viewportHeight;
      fireEvent.scroll(viewport);
    });
    expect(bodyRows().length).toBeLessThan(100);
    expect(screen.getByText('P10000')).toBeTruthy();
    expect(screen.queryByText('P00001')).toBeNull();
  });

  it('sorts by a column on a click of its head, and the other way on a second click', async () => {
    const user = userEvent.setup();
    const rows = [catalogue[2]!, catalogue[0]!, catalogue[1]!];
    render(<DataTable caption="Catálogo" columns={columns} rows={rows} rowKey={(product) => product.code} />);
    const head = screen.getByRole('columnheader', { name: /Existencia/ });
    expect(head.getAttribute('aria-sort')).toBe('none');
    expect(screen.getByRole('columnheader', { name: 'Código' }).hasAttribute('aria-sort')).toBe(false);

    await user.click(within(head).getByRole('button'));
    expect(head.getAttribute('aria-sort')).toBe('ascending');
    expect(bodyRows().map((row) => row.cells[0]?.textContent)).toEqual(['P00001', 'P00002', 'P00003']);
    await user.click(within(head).getByRole('button'));
    expect(head.getAttribute('aria-sort')).toBe('descending');
    expect(bodyRows().map((row) => row.cells[0]?.textContent)).toEqual(['P00003', 'P00002', 'P00001']);
  });

  it.each([
    ['loading', true, 'Cargando…'],
    ['empty', false, 'No hay productos.'],
  ])('says so when %s', (_state, loading, text) => {
    render(<DataTable caption="Catálogo" columns={columns} rows={[]} rowKey={(product) => product.code} loading={loading} emptyText="No hay productos." />);
    expect(screen.getByText(text)).toBeTruthy();
  });
});
