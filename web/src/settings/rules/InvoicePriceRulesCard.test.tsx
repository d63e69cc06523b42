import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiWrite } from '../../core/api/apiRequest';
import type { PriceList, Product } from '../../core/records/catalogRecords';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { InvoicePriceRulesCard } from './InvoicePriceRulesCard';

// The price-rule card with the server faked: what each submit sends and how the card reads after it.
vi.mock('../../core/api/apiRequest', () => ({ apiWrite: vi.fn() }));
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: vi.fn() }));

const tenantId = 'tenant-demo';
const priceLists: PriceList[] = [
  { id: 'general', name: 'General', isDefault: true },
  { id: 'mayorista', name: 'Mayorista' },
];
const products = [
  { id: 'gaseosa', name: 'Gaseosa 400 ml', priceLists: [{ priceListId: 'general', priceCop: 2500 }, { priceListId: 'mayorista', priceCop: 2100 }] },
  { id: 'pan', name: 'Pan tajado', priceLists: [{ priceListId: 'general', priceCop: 6000 }] },
] as Product[];
const pausedRule: InvoicePriceRule = {
  id: 'rule-1',
  productId: 'gaseosa',
  sourcePriceListId: 'general',
  targetPriceListId: 'mayorista',
  minimumQuantity: 12,
  active: false,
};

function renderCard(rules: InvoicePriceRule[] = [], ready = true) {
  const onRuleSaved = vi.fn();
  render(
    <InvoicePriceRulesCard
      tenantId={tenantId}
      canManage
      ready={ready}
      products={products}
      priceLists={priceLists}
      rules={rules}
      onRuleSaved={onRuleSaved}
    />,
  );
  return onRuleSaved;
}

const product = () => screen.getByRole<HTMLSelectElement>('combobox', { name: 'Producto' });
const addButton = () => screen.getByRole<HTMLButtonElement>('button', { name: 'Agregar regla' });
const optionTexts = (name: string) =>
  within(screen.getByRole('combobox', { name })).getAllByRole('option').map((option) => option.textContent);

beforeEach(() => {
  vi.mocked(apiWrite).mockReset();
  vi.mocked(apiWrite).mockImplementation((_method, _path, _tenant, body) =>
    Promise.resolve({ rule: { id: 'rule-new', ...(body as InvoicePriceRule) } }),
  );
});

describe('the price-rule card', () => {
  it('saves a rule for one product with its prices shown and starts over', async () => {
    const onRuleSaved = renderCard();
    await userEvent.selectOptions(product(), 'gaseosa');
    expect(optionTexts('Desde esta lista')).toEqual(['General · $\u00a02.500', 'Mayorista · $\u00a02.100']);
    expect(optionTexts('Cambiar automáticamente a')).toEqual(['Mayorista · $\u00a02.100']);
    const minimum = screen.getByRole<HTMLInputElement>('spinbutton', { name: 'Unidades mínimas' });
    await userEvent.clear(minimum);
    await userEvent.type(minimum, '24');
    await userEvent.click(addButton());

    const sent = { active: true, minimumQuantity: 24, productId: 'gaseosa', sourcePriceListId: 'general', targetPriceListId: 'mayorista' };
    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/invoice-price-rules', tenantId, sent);
    expect(onRuleSaved).toHaveBeenCalledWith({ id: 'rule-new', ...sent });
    expect((await screen.findByRole('status')).textContent).toBe('Regla guardada. Se aplicará a las nuevas líneas de venta.');
    expect(product().value).toBe('');
    expect(minimum.value).toBe('10');
  });

  it('shows and sends a minimum beyond the limit as the limit once the field is left', async () => {
    renderCard();
    await userEvent.selectOptions(product(), 'gaseosa');
    const minimum = screen.getByRole<HTMLInputElement>('spinbutton', { name: 'Unidades mínimas' });
    await userEvent.clear(minimum);
    await userEvent.type(minimum, '2000000');
    await userEvent.tab();
    expect(minimum.value).toBe('1000000');
    await userEvent.click(addButton());
    expect(vi.mocked(apiWrite).mock.calls[0]?.[3]).toMatchObject({ minimumQuantity: 1_000_000 });
  });

  it('offers no target for a product priced in one list', async () => {
    renderCard();
    await userEvent.selectOptions(product(), 'pan');
    expect(optionTexts('Cambiar automáticamente a')).toEqual(['El producto necesita precios en 2 listas']);
    expect(screen.getByText('Este producto necesita tener precio en al menos dos listas para crear una regla.')).toBeTruthy();
    expect(addButton().disabled).toBe(true);
  });

  it('cannot submit before a load of the tenant has succeeded', async () => {
    renderCard([], false);
    await userEvent.selectOptions(product(), 'gaseosa');
    expect(addButton().disabled).toBe(true);
  });

  it('edits a listed rule by its id and switches it on with every field unchanged', async () => {
    const onRuleSaved = renderCard([pausedRule]);
    const row = screen.getByRole('listitem');
    expect(row.textContent).toContain('Gaseosa 400 ml');
    expect(row.textContent).toContain('12 o más en línea · General → Mayorista');
    expect(row.textContent).toContain('Pausada');

    await userEvent.click(within(row).getByRole('button', { name: 'Activar' }));
    expect(apiWrite).toHaveBeenLastCalledWith('PUT', '/v1/settings/invoice-price-rules', tenantId, { ...pausedRule, active: true });
    expect((await screen.findByRole('status')).textContent).toBe('Regla activada.');

    await userEvent.click(within(row).getByRole('button', { name: 'Editar' }));
    expect(product().value).toBe('gaseosa');
    await userEvent.click(screen.getByRole('button', { name: 'Guardar cambios' }));
    expect(apiWrite).toHaveBeenLastCalledWith('PUT', '/v1/settings/invoice-price-rules', tenantId, { ...pausedRule, active: true });
    expect(onRuleSaved).toHaveBeenCalledTimes(2);
  });
});
