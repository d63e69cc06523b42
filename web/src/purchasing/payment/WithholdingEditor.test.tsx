import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { PurchaseWithholding } from '../records/withholding';
import { WithholdingEditor } from './WithholdingEditor';

vi.mock('../../core/config/buildSettings', () => ({ buildSettings: { dianWithholdingSourceUrl: 'https://fuente.example/retencion' } }));

afterEach(cleanup);

// Holds the withholdings as the purchase entry does; the totals can change under the editor.
function Harness({ subtotalCop, taxCop, start = [] }: { subtotalCop: number; taxCop: number; start?: PurchaseWithholding[] }) {
  const [withholdings, setWithholdings] = useState(start);
  return (
    <>
      <WithholdingEditor withholdings={withholdings} subtotalCop={subtotalCop} taxCop={taxCop} onChange={setWithholdings} />
      <pre data-testid="withholdings">{JSON.stringify(withholdings)}</pre>
    </>
  );
}

async function openEditor(props: Parameters<typeof Harness>[0]) {
  const user = userEvent.setup();
  const view = render(<Harness {...props} />);
  await user.click(screen.getByRole('button', { name: /Retenciones opcionales/ }));
  return { user, view };
}

const held = () => JSON.parse(screen.getByTestId('withholdings').textContent ?? '[]') as PurchaseWithholding[];
const textOf = (element: Element) => (element.textContent ?? '').replace(/\u00a0/g, ' ');
const preset = (title: string) => screen.getByRole('button', { name: new RegExp(title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')) });

describe('WithholdingEditor', () => {
  it('starts collapsed with its summary, and opens on the intro and the source link', async () => {
    render(<Harness subtotalCop={100_000} taxCop={19_000} />);
    const toggle = screen.getByRole('button', { name: /^Retenciones opcionales/ });
    expect(toggle.textContent).toBe('Retenciones opcionalesTendral calcula por ti');
    expect(toggle.getAttribute('aria-expanded')).toBe('false');
    expect(screen.queryByRole('link')).toBeNull();
    await userEvent.setup().click(toggle);
    expect(document.body.textContent).toContain('Elige una opción. Tendral hace la cuenta por ti.');
    expect(document.body.textContent).toContain('La retención es opcional y nunca detiene tu compra.');
    const link = screen.getByRole('link', { name: 'Ver fuente DIAN' });
    expect(link.getAttribute('href')).toBe('https://fuente.example/retencion');
    expect(link.getAttribute('target')).toBe('_blank');
    expect(link.getAttribute('rel')).toBe('noreferrer');
  });

  it('adds a preset with the base of the moment, replaces it by the other rate of its concept and removes it when pressed again', async () => {
    const { user, view } = await openEditor({ subtotalCop: 100_000, taxCop: 19_000 });
    const declarant = preset('Productos · 2,5%');
    expect(textOf(declarant)).toBe('Más usadaProductos · 2,5%Proveedor que declara renta$ 2.500');
    await user.click(declarant);
    expect(held()).toEqual([{ baseCop: 100_000, concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage: 2.5 }]);
    expect(declarant.getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByRole('button', { name: /Retenciones opcionales/ }).textContent).toContain('1 aplicada(s)');
    const row = screen.getByRole('listitem', { name: 'Compra de productos · proveedor declarante' });
    expect(textOf(row)).toContain('Base $ 100.000 · 2,5%');
    expect(textOf(row)).toContain('− $ 2.500');

    // Lines changed later do not move the base taken at the press.
    view.rerender(<Harness subtotalCop={200_000} taxCop={38_000} />);
    expect(held()[0].baseCop).toBe(100_000);

    // A press takes the subtotal of its own moment.
    await user.click(preset('Productos · 3,5%'));
    expect(held()).toEqual([{ baseCop: 200_000, concept: 'retefuente', customName: 'Compra de productos · proveedor no declarante', percentage: 3.5 }]);
    expect(declarant.getAttribute('aria-pressed')).toBe('false');
    await user.click(preset('Productos · 3,5%'));
    expect(held()).toEqual([]);
  });

  it('takes ReteIVA on the VAT, and offers it not on a purchase without VAT', async () => {
    const { user } = await openEditor({ subtotalCop: 100_000, taxCop: 19_000 });
    await user.click(preset('ReteIVA · 15%'));
    expect(held()).toEqual([{ baseCop: 19_000, concept: 'reteiva', customName: 'ReteIVA · tarifa general', percentage: 15 }]);
    cleanup();
    await openEditor({ subtotalCop: 100_000, taxCop: 0 });
    const reteiva = preset('ReteIVA · 15%');
    expect(reteiva).toHaveProperty('disabled', true);
    expect(reteiva.textContent).toContain('Esta compra no tiene IVA');
  });

  it.each([
    [1_414_098, 'La retención por compra general comienza desde $ 1.414.098 (27 UVT), sin IVA. Esta compra alcanza la base.'],
    [1_414_097, 'La retención por compra general comienza desde $ 1.414.098 (27 UVT), sin IVA. Esta compra está por debajo de esa base.'],
  ])('with a subtotal of %i says where the purchase stands against the threshold', async (subtotalCop, sentence) => {
    await openEditor({ subtotalCop, taxCop: 0 });
    expect(textOf(document.body)).toContain(sentence);
  });

  it('shows the special cases on demand; ReteICA and another withholding take their rate, and a name for the other', async () => {
    const { user } = await openEditor({ subtotalCop: 100_000, taxCop: 19_000 });
    expect(screen.queryByRole('button', { name: 'ReteICA · ingresar tarifa municipal' })).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Ver casos especiales' }));
    expect(document.body.textContent).toContain('ReteICA depende del municipio, por eso Tendral no inventa una tarifa nacional.');
    expect(screen.getByRole('button', { name: 'Agro sin procesar · 1,5% · desde 92 UVT' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Café pergamino o cereza · 0,5% · desde 160 UVT' })).toBeTruthy();

    await user.click(screen.getByRole('button', { name: 'ReteICA · ingresar tarifa municipal' }));
    await user.type(screen.getByLabelText('Tarifa de ReteICA'), '0.966');
    expect(textOf(screen.getByRole('listitem', { name: 'ReteICA' }))).toContain('− $ 966');

    await user.click(screen.getByRole('button', { name: 'Otra retención · ingresar tarifa' }));
    await user.type(screen.getByLabelText('Nombre de la retención'), 'Estampilla');
    await user.type(screen.getByLabelText('Tarifa de Estampilla'), '1');
    expect(held()).toEqual([
      { baseCop: 100_000, concept: 'reteica', customName: 'ReteICA', percentage: 0.966 },
      { baseCop: 100_000, concept: 'other', customName: 'Estampilla', percentage: 1 },
    ]);

    await user.click(within(screen.getByRole('listitem', { name: 'ReteICA' })).getByRole('button', { name: 'Quitar ReteICA' }));
    expect(held().map((withholding) => withholding.concept)).toEqual(['other']);
    await user.click(screen.getByRole('button', { name: 'Ocultar casos especiales' }));
    expect(screen.queryByRole('button', { name: 'ReteICA · ingresar tarifa municipal' })).toBeNull();
  });
});
