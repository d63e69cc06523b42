import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { PriceList, ProductGroup } from '../records/product';
import { createPriceList, createProductGroup, listPriceLists, listProductGroups } from './catalogRequests';
import { createProduct } from './createProduct';
import { ProductCreateForm } from './ProductCreateForm';

vi.mock('./catalogRequests', () => ({ listPriceLists: vi.fn(), listProductGroups: vi.fn(), createPriceList: vi.fn(), createProductGroup: vi.fn() }));
vi.mock('./createProduct', () => ({ createProduct: vi.fn() }));

const lists: PriceList[] = [
  { id: 'list-general', name: 'General', isDefault: true },
  { id: 'list-mayorista', name: 'Mayorista' },
  { id: 'list-eventos', name: 'Eventos' },
];
const groups: ProductGroup[] = [{ id: 'group-aseo', name: 'Aseo' }];

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((ok) => {
    resolve = ok;
  });
  return { promise, resolve };
}

beforeEach(() => {
  vi.mocked(listPriceLists).mockResolvedValue(lists);
  vi.mocked(listProductGroups).mockResolvedValue(groups);
  vi.mocked(createProduct).mockReset();
});

async function openForm(props: { onGoToInventoryEntry?: () => void } = {}) {
  const user = userEvent.setup();
  render(<ProductCreateForm tenantId="tenant-demo" {...props} />);
  return user;
}

async function typeBasics(user: ReturnType<typeof userEvent.setup>) {
  await user.type(screen.getByLabelText('¿Cómo se llama?'), 'Chorizo Santarrosano');
  await user.type(screen.getByLabelText('¿A cuánto lo vendes?'), '11900');
  await user.type(screen.getByLabelText('¿Cuánto te cuesta?'), '5950');
}

describe('ProductCreateForm', () => {
  it('saves by Enter in the small group field without creating the group, then is back at its defaults', async () => {
    vi.mocked(createProduct).mockResolvedValue({ product: { reference: 'PRD-000001', barcode: '2000000000015' } as never });
    const onGoToInventoryEntry = vi.fn();
    const user = await openForm({ onGoToInventoryEntry });
    await typeBasics(user);
    expect(screen.getByText('Precio final $ 11.900 · ganas $ 5.667 por unidad · margen 50%')).toBeTruthy(); // at the default 5 %
    await user.click(screen.getByLabelText('Gravado 19%'));
    await user.click(screen.getByRole('button', { name: 'Más detalles (opcional)' }));
    await user.selectOptions(await screen.findByLabelText('Grupo del producto'), '__create_product_group__');
    await user.type(screen.getByLabelText('Nombre del nuevo grupo'), 'Embutidos{Enter}');

    expect(createProductGroup).not.toHaveBeenCalled();
    expect(createProduct).toHaveBeenCalledWith(expect.objectContaining({ name: 'Chorizo Santarrosano', salePriceCop: 11_900, costPriceCop: 5_950, taxRate: 19 }), 'tenant-demo');
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('Quedó guardado como PRD-000001, con el código 2000000000015.')).toBeTruthy();
    await user.click(within(dialog).getByRole('button', { name: 'Ingresar existencias' }));
    expect(onGoToInventoryEntry).toHaveBeenCalledOnce();

    expect((screen.getByLabelText('¿Cómo se llama?') as HTMLInputElement).value).toBe('');
    expect((screen.getByLabelText('Gravado 5%') as HTMLInputElement).checked).toBe(true);
    expect((screen.getByLabelText('Este precio ya incluye IVA') as HTMLInputElement).checked).toBe(true);
    await user.click(screen.getByRole('button', { name: 'Más detalles (opcional)' }));
    expect((screen.getByLabelText('Avísame si quedan menos de') as HTMLInputElement).value).toBe('10');
    expect(screen.queryByText('Escribe un nombre de al menos 2 caracteres.')).toBeNull();
  });

  it('creates a group by its button, sorted among the others and chosen', async () => {
    vi.mocked(createProductGroup).mockResolvedValue({ id: 'group-abarrotes', name: 'Abarrotes' });
    const user = await openForm();
    await user.click(screen.getByRole('button', { name: 'Más detalles (opcional)' }));
    await user.selectOptions(await screen.findByLabelText('Grupo del producto'), '__create_product_group__');
    await user.type(screen.getByLabelText('Nombre del nuevo grupo'), ' A ');
    await user.click(screen.getByRole('button', { name: 'Guardar grupo' }));
    expect(screen.getByRole('alert').textContent).toBe('Escribe un nombre de grupo entre 2 y 60 caracteres.');
    expect(createProductGroup).not.toHaveBeenCalled();

    await user.clear(screen.getByLabelText('Nombre del nuevo grupo'));
    await user.type(screen.getByLabelText('Nombre del nuevo grupo'), '  Abarrotes ');
    await user.click(screen.getByRole('button', { name: 'Guardar grupo' }));
    expect(createProductGroup).toHaveBeenCalledWith('Abarrotes', 'tenant-demo');
    const select = screen.getByLabelText('Grupo del producto') as HTMLSelectElement;
    expect(select.value).toBe('group-abarrotes');
    expect([...select.options].map((option) => option.text)).toEqual(['Sin grupo', 'Abarrotes', 'Aseo', '＋ Crear nuevo grupo']);
    expect(screen.queryByLabelText('Nombre del nuevo grupo')).toBeNull();
  });

  it('offers up to nine list rows, never the default list, and a list taken by another row disabled', async () => {
    const user = await openForm();
    await user.click(screen.getByRole('button', { name: 'Más detalles (opcional)' }));
    const add = await screen.findByRole('button', { name: 'Agregar lista de precios' });
    await vi.waitFor(() => expect((add as HTMLButtonElement).disabled).toBe(false));
    for (let row = 0; row < 9; row += 1) await user.click(add);
    expect((add as HTMLButtonElement).disabled).toBe(true);

    const rows = screen.getAllByLabelText('Lista de precios') as HTMLSelectElement[];
    expect(rows).toHaveLength(9);
    await user.selectOptions(rows[0], 'list-mayorista');
    const second = [...rows[1].options].map((option) => [option.text, option.disabled]);
    expect(second).toEqual([
      ['Selecciona una lista', false],
      ['Mayorista', true],
      ['Eventos', false],
      ['＋ Crear nueva lista de precios', false],
    ]);

    await user.click(screen.getByRole('button', { name: 'Eliminar lista de precios 9' }));
    expect(screen.getAllByLabelText('Lista de precios')).toHaveLength(8);
    expect((add as HTMLButtonElement).disabled).toBe(false);
  });

  it('creates a price list under its row, which then takes it', async () => {
    vi.mocked(createPriceList).mockResolvedValue({ id: 'list-por-mayor', name: 'Por mayor', isDefault: false });
    const user = await openForm();
    await user.type(screen.getByLabelText('¿Cuánto te cuesta?'), '5950');
    await user.click(screen.getByRole('button', { name: 'Más detalles (opcional)' }));
    const add = screen.getByRole('button', { name: 'Agregar lista de precios' });
    await vi.waitFor(() => expect((add as HTMLButtonElement).disabled).toBe(false));
    await user.click(add);
    await user.click(add);
    const [, second] = screen.getAllByLabelText('Lista de precios') as HTMLSelectElement[];
    await user.selectOptions(second, '__create_price_list__');
    await user.type(screen.getByLabelText('Nombre de la nueva lista'), 'Por mayor');
    await user.click(screen.getByRole('button', { name: 'Guardar lista' }));

    expect(createPriceList).toHaveBeenCalledWith('Por mayor', 'tenant-demo');
    const [first, taken] = screen.getAllByLabelText('Lista de precios') as HTMLSelectElement[];
    expect(taken.value).toBe('list-por-mayor');
    expect([...first.options].map((option) => option.text)).toEqual(['Selecciona una lista', 'Eventos', 'Mayorista', 'Por mayor', '＋ Crear nueva lista de precios']);
    await user.type(screen.getAllByLabelText('Precio para esta lista')[1], '9520');
    expect(screen.getByText('Ganancia $ 3.400 · margen 38%')).toBeTruthy(); // 9.520 and 5.950 with VAT at 5 %
  });

  it('shows a failed save above the form and keeps what was typed', async () => {
    vi.mocked(createProduct).mockRejectedValue(new Error('Ya existe un producto con el código de barras 7701234567890.'));
    const user = await openForm();
    await typeBasics(user);
    await user.click(screen.getByRole('button', { name: 'Guardar producto' }));
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos guardarlo. Ya existe un producto con el código de barras 7701234567890.');
    expect((screen.getByLabelText('¿Cómo se llama?') as HTMLInputElement).value).toBe('Chorizo Santarrosano');
  });

  it("drops the lists of a tenant that was left before they arrived", async () => {
    const late = deferred<PriceList[]>();
    vi.mocked(listPriceLists).mockReturnValueOnce(late.promise).mockResolvedValueOnce([{ id: 'list-otra', name: 'Otra lista' }]);
    const user = userEvent.setup();
    const view = render(<ProductCreateForm tenantId="tenant-demo" />);
    view.rerender(<ProductCreateForm tenantId="tenant-otra" />);
    await user.click(screen.getByRole('button', { name: 'Más detalles (opcional)' }));
    await user.click(await screen.findByRole('button', { name: 'Agregar lista de precios' }));
    await act(async () => late.resolve(lists));
    const options = [...(screen.getByLabelText('Lista de precios') as HTMLSelectElement).options].map((option) => option.text);
    expect(options).toEqual(['Selecciona una lista', 'Otra lista', '＋ Crear nueva lista de precios']);
  });
});
