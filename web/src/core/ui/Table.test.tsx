import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Table } from './Table';
import type { TableColumn } from './dataTableColumns';

interface Payment {
  id: string;
  supplier: string;
  valueCop: number;
}

const columns: TableColumn<Payment>[] = [
  { key: 'supplier', header: 'Proveedor', cell: (payment) => payment.supplier },
  { key: 'value', header: 'Valor', cell: (payment) => `$ ${payment.valueCop}`, align: 'end', cellAttributes: (payment) => ({ 'data-large': payment.valueCop > 100_000 || undefined }) },
  { key: 'open', header: <span className="visually-hidden">Abrir</span>, cell: (payment) => <button type="button">{`Abrir ${payment.id}`}</button> },
];

const payments: Payment[] = [
  { id: 'P-1', supplier: 'Lácteos del Valle', valueCop: 120_000 },
  { id: 'P-2', supplier: 'Aseo Total', valueCop: 80_000 },
];

describe('Table', () => {
  it('names itself by its caption and draws one row of cells per record under its column heads', () => {
    render(<Table caption="Pagos del periodo" columns={columns} rows={payments} rowKey={(payment) => payment.id} />);
    const table = screen.getByRole('table', { name: 'Pagos del periodo' });
    expect(within(table).getAllByRole('columnheader').map((head) => head.textContent)).toEqual(['Proveedor', 'Valor', 'Abrir']);
    const rows = within(table).getAllByRole('row').slice(1);
    expect(rows.map((row) => within(row).getAllByRole('cell').map((cell) => cell.textContent))).toEqual([
      ['Lácteos del Valle', '$ 120000', 'Abrir P-1'],
      ['Aseo Total', '$ 80000', 'Abrir P-2'],
    ]);
  });

  it('marks amounts to line up at the end and labels each value by a text head', () => {
    render(<Table columns={columns} rows={payments.slice(0, 1)} rowKey={(payment) => payment.id} />);
    const [supplier, value, open] = screen.getAllByRole('cell');
    expect(supplier?.dataset).toMatchObject({ label: 'Proveedor' });
    expect(supplier?.hasAttribute('data-align')).toBe(false);
    expect(value?.dataset).toMatchObject({ label: 'Valor', align: 'end' });
    expect(open?.hasAttribute('data-label')).toBe(false);
  });

  it('leaves a column of row buttons without a head for assistive technology', () => {
    const withRemove: TableColumn<Payment>[] = [...columns.slice(0, 1), { key: 'remove', header: null, cell: (payment) => <button type="button">{`Quitar ${payment.id}`}</button> }];
    render(<Table columns={withRemove} rows={payments} rowKey={(payment) => payment.id} />);
    expect(screen.getAllByRole('columnheader').map((head) => head.textContent)).toEqual(['Proveedor']);
    expect(screen.getByRole('button', { name: 'Quitar P-1' })).toBeTruthy();
  });

  it('gives each row and cell the attributes the page asks for', async () => {
    const opened: string[] = [];
    render(
      <Table
        columns={columns}
        rows={payments}
        rowKey={(payment) => payment.id}
        rowAttributes={(payment) => ({ 'data-payment-id': payment.id, onClick: () => opened.push(payment.id) })}
      />,
    );
    const row = screen.getByText('Aseo Total').closest('tr')!;
    expect(row.dataset.paymentId).toBe('P-2');
    expect(within(row).getByText('$ 80000').dataset.large).toBeUndefined();
    expect(within(screen.getByText('Lácteos del Valle').closest('tr')!).getByText('$ 120000').dataset.large).toBe('true');
    await userEvent.click(within(row).getByText('$ 80000'));
    expect(opened).toEqual(['P-2']);
  });

  it.each([
    ['the page’s empty state', <p key="empty">No hay pagos en este periodo.</p>, 'No hay pagos en este periodo.'],
    ['nothing', null, null],
  ])('shows %s instead of a table without rows', (_shown, empty, text) => {
    const { container } = render(<Table caption="Pagos" columns={columns} rows={[]} rowKey={(payment) => payment.id} empty={empty} />);
    expect(screen.queryByRole('table')).toBeNull();
    expect(container.textContent || null).toBe(text);
  });

  it('keeps its heads without rows when the page gives no empty state', () => {
    render(<Table caption="Pagos" columns={columns} rows={[]} rowKey={(payment) => payment.id} />);
    expect(screen.getAllByRole('columnheader')).toHaveLength(3);
    expect(screen.getAllByRole('row')).toHaveLength(1);
  });
});
