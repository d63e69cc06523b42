import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiNetworkError } from '../../core/api/apiErrors';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import type { CommercialBootstrap, InventoryBootstrap } from '../../core/records/bootstrapRecords';
import { builtInBrandTheme } from '../../core/theme/builtInBrand';
import { cafe, camiseta, saleLine, saleOf } from './logic/returnFixtures.testing';
import { ReturnsPage } from './ReturnsPage';
import { createSalesReturn, listSales } from './returnsApi';
import type { CreateSalesReturnRequest, SalesReturn } from './salesReturnRecords';

// The page with its reads and its write faked; the ticket only names the return it shows.
vi.mock('../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn(), loadInventoryBootstrap: vi.fn() }));
vi.mock('./returnsApi', () => ({ listSales: vi.fn(), createSalesReturn: vi.fn() }));
vi.mock('./document/ReturnDocumentDialog', () => ({
  ReturnDocumentDialog: ({ salesReturn }: { salesReturn: SalesReturn }) => <div role="dialog" aria-label="Nota crédito">{salesReturn.creditNote.number}</div>,
}));

const customers = [
  { id: 'customer-final', name: 'Consumidor final', documentNumber: '222222222222' },
  { id: 'customer-marta', name: 'Marta Salazar', documentNumber: '52000111' },
];
const commercial = { branches: [{ id: 'branch-centro', name: 'Sede Centro', isDefault: true }], customers, billingProfile: {} } as unknown as CommercialBootstrap;
const inventory = {
  products: [camiseta, cafe],
  groups: [],
  locations: [{ id: 'bodega-principal', name: 'Bodega principal' }],
  priceLists: [],
  costsVisible: true,
} as InventoryBootstrap;
const saved = { id: 'return-1', number: 'DEV-1', creditNote: { number: 'NC-3', balanceCop: 6_000, documentType: 'internal' } } as SalesReturn;

beforeEach(() => {
  vi.mocked(loadCommercialBootstrap).mockResolvedValue(commercial);
  vi.mocked(loadInventoryBootstrap).mockResolvedValue(inventory);
  vi.mocked(listSales).mockReset();
  vi.mocked(createSalesReturn).mockReset();
});

function renderPage() {
  return render(<ReturnsPage branding={builtInBrandTheme} isActive tenantId="tenant-demo" />);
}

/** Adds one product by hand with the Enter walk: search, quantity, value, "+ Agregar". */
async function addByHand(user: ReturnType<typeof userEvent.setup>, search: string, quantity: string, value: string) {
  await user.type(screen.getByLabelText('Producto'), search);
  await user.keyboard('{Enter}');
  expect(document.activeElement).toBe(screen.getByLabelText('Cantidad'));
  await user.keyboard(`{Control>}a{/Control}${quantity}{Enter}`);
  expect(document.activeElement).toBe(screen.getByLabelText('Valor unitario'));
  await user.keyboard(`{Control>}a{/Control}${value}{Enter}`);
  expect(document.activeElement).toBe(screen.getByRole('button', { name: '+ Agregar' }));
  await user.keyboard('{Enter}');
  expect(document.activeElement).toBe(screen.getByLabelText('Producto'));
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

describe('ReturnsPage', () => {
  it('walks the manual entry with Enter and sums a product added twice', async () => {
    const user = userEvent.setup();
    renderPage();
    await user.click(await screen.findByRole('button', { name: 'No, devolver manualmente' }));
    expect(document.activeElement).toBe(screen.getByLabelText('Producto'));
    await addByHand(user, 'caf', '2', '3000');
    await addByHand(user, 'CAF-', '1', '3.500');
    expect(screen.getAllByRole('row')).toHaveLength(2);
    expect((screen.getByLabelText(`Cantidad de ${cafe.name}`) as HTMLInputElement).value).toBe('3');
    expect((screen.getByLabelText(`Valor de ${cafe.name}`) as HTMLInputElement).value).toBe('3.500');
    screen.getByText('1 producto');
    within(screen.getByRole('contentinfo')).getByText('$ 10.500');
  });

  it('sends one return for two quick F2, keeps the dialog during the save, and retries a lost answer with the same key', async () => {
    const user = userEvent.setup();
    renderPage();
    await user.click(await screen.findByRole('button', { name: 'No, devolver manualmente' }));
    await addByHand(user, 'camiseta', '1', '6000');

    const lost = deferred<{ salesReturn: SalesReturn }>();
    vi.mocked(createSalesReturn).mockReturnValueOnce(lost.promise).mockResolvedValueOnce({ salesReturn: saved });
    await user.keyboard('{F2}');
    const dialog = await screen.findByRole('dialog', { name: 'Todo claro antes de devolver' });
    await user.selectOptions(within(dialog).getByLabelText('Motivo'), 'defective');
    await user.keyboard('{F2}{F2}');
    expect(createSalesReturn).toHaveBeenCalledTimes(1);
    await user.keyboard('{Escape}');
    expect((within(dialog).getByRole('button', { name: 'Guardando…' }) as HTMLButtonElement).disabled).toBe(true);
    expect((within(dialog).getByRole('button', { name: 'Cerrar' }) as HTMLButtonElement).disabled).toBe(true);

    lost.reject(new ApiNetworkError());
    expect((await within(dialog).findByRole('alert')).textContent).toContain(new ApiNetworkError().message);
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('dialog', { name: 'Todo claro antes de devolver' })).toBeNull();

    await user.keyboard('{F2}');
    const reopened = await screen.findByRole('dialog', { name: 'Todo claro antes de devolver' });
    expect((within(reopened).getByLabelText('Motivo') as HTMLSelectElement).value).toBe('defective');
    await user.keyboard('{F2}');
    expect((await screen.findByRole('dialog', { name: 'Nota crédito' })).textContent).toContain('NC-3');

    const [first, second] = vi.mocked(createSalesReturn).mock.calls.map(([request]) => request as CreateSalesReturnRequest);
    expect(second).toEqual(first);
    expect(first).toMatchObject({ reason: 'defective', lines: [{ productId: camiseta.id, quantity: 1, unitValueCop: 6_000 }], customerId: 'customer-final' });
  });

  it('finds an invoice typed in lower case with blanks and locks the place and customer to it', async () => {
    const user = userEvent.setup();
    const sale = saleOf([saleLine({ productId: camiseta.id, quantity: 1, lineTotalCop: 10_000 }), saleLine({ productId: camiseta.id, quantity: 1, lineTotalCop: 8_000 })]);
    vi.mocked(listSales).mockResolvedValueOnce({ sales: [] }).mockResolvedValueOnce({ sales: [sale] });
    renderPage();
    await user.click(await screen.findByRole('button', { name: 'Sí, tengo la factura' }));
    const number = screen.getByLabelText('Número de factura o remisión');
    expect(document.activeElement).toBe(number);
    await user.keyboard('{Enter}');
    expect(screen.getByRole('alert').textContent).toContain('Escribe el número de la factura o remisión.');
    await user.type(number, ' rem-9 {Enter}');
    expect((await screen.findByRole('alert')).textContent).toContain('No encontramos esa factura. Revisa el número o continúa sin factura.');
    await user.clear(number);
    await user.type(number, '  rem-000101 {Enter}');
    await screen.findByText('REM-000101 encontrada');
    expect(vi.mocked(listSales).mock.calls.map(([, filters]) => filters)).toEqual([
      { number: 'REM-9', limit: 1 },
      { number: 'REM-000101', limit: 1 },
    ]);
    expect((screen.getByLabelText('Sucursal') as HTMLSelectElement).disabled).toBe(true);
    expect((screen.getByLabelText('Bodega') as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole('button', { name: /Cliente: Marta Salazar/ }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByLabelText(`Valor de ${camiseta.name}`) as HTMLInputElement).value).toBe('9.000');
    expect(screen.getByLabelText(`Cantidad de ${camiseta.name}`).getAttribute('max')).toBe('2');
    expect((screen.getByRole('button', { name: 'Validar devolución · F2' }) as HTMLButtonElement).disabled).toBe(true);
  });
});
