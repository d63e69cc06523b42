import { DataTable } from '../../src/core/ui/DataTable';
import type { DataTableColumn } from '../../src/core/ui/dataTableColumns';
import { formatCop } from '../../src/core/money/copFormat';

interface Product {
  code: string;
  name: string;
  price: number;
}

const catalogue: Product[] = Array.from({ length: 10_000 }, (_, index) => ({
  code: `P${String(index + 1).padStart(5, '0')}`,
  name: `Producto de catálogo ${index + 1}`,
  price: 1000 + (index % 97) * 250,
}));

const columns: DataTableColumn<Product>[] = [
  { key: 'code', header: 'Código', cell: (product) => product.code, width: '9rem' },
  { key: 'name', header: 'Producto', cell: (product) => product.name, sortValue: (product) => product.name },
  { key: 'price', header: 'Precio', cell: (product) => formatCop(product.price), sortValue: (product) => product.price, align: 'end', width: '10rem' },
];

/** A catalogue of ten thousand products in the shared table. */
export function KitTablePage() {
  return (
    <main style={{ padding: 24 }}>
      <DataTable caption="Catálogo de productos" columns={columns} rows={catalogue} rowKey={(product) => product.code} height={600} />
    </main>
  );
}
