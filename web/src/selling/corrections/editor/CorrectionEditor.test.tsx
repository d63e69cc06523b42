import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Sale } from '../../records/sale';
import type { CorrectionContext, SaleCorrection, SaleCorrectionRequest } from '../api/correctionRecords';
import { PageActivityProvider } from '../../../core/ui/pageActivity';
import { saveSaleCorrection } from '../api/correctionsApi';
import { CorrectionEditor, type CorrectionEditorProps } from './CorrectionEditor';
import { commercialWith, inventory, remittance } from './correctionEditorFixtures.testing';
import { panela } from './correctionEditorFixtures.testing';
import { saleLine } from '../../returns/logic/returnFixtures.testing';

vi.mock('../api/correctionsApi', () => ({ saveSaleCorrection: vi.fn() }));

const saved = vi.mocked(saveSaleCorrection);

function renderEditor(props: Partial<CorrectionEditorProps> = {}, isActive = true) {
  const all: CorrectionEditorProps = {
    sale: remittance(),
    corrections: [],
    context: { mode: 'direct' },
    commercial: commercialWith(),
    inventory,
    tenantId: 'tenant-demo',
    onSaved: vi.fn(),
    onBusyChange: vi.fn(),
    ...props,
  };
  const view = render(
    <PageActivityProvider isActive={isActive}>
      <CorrectionEditor {...all} />
    </PageActivityProvider>,
  );
  return { ...all, view };
}

const field = (name: string) => screen.getByRole('spinbutton', { name }) as HTMLInputElement;
const search = () => screen.getByRole('textbox', { name: 'Busca o escanea el producto' }) as HTMLInputElement;
const dialog = () => screen.getByRole('dialog', { name: 'Valida la corrección y sus pagos' });
const saveButton = () => within(dialog()).getByRole('button', { name: /Guardar corrección · F2|Guardando…/ });
const sentBodies = () => saved.mock.calls.map(([, body]) => body as SaleCorrectionRequest);
const press = (key: string, init: KeyboardEventInit = {}) => fireEvent.keyDown(document.activeElement ?? document.body, { key, ...init });

function typeNote(note: string) {
  fireEvent.change(within(dialog()).getByRole('textbox', { name: 'Nota interna obligatoria' }), { target: { value: note } });
}

function addByKeyboard(text: string, quantity: string) {
  fireEvent.change(search(), { target: { value: text } });
  press('Enter');
  fireEvent.change(document.activeElement!, { target: { value: quantity } });
  press('Enter');
  press('Enter');
  press('Enter');
  fireEvent.click(document.activeElement!);
}

beforeEach(() => {
  saved.mockReset();
});

describe('the draft line', () => {
  it('walks search, quantity, price, discount and "+ Agregar" with Enter, and comes back to the search', () => {
    renderEditor();
    expect(document.activeElement).toBe(search());
    fireEvent.change(search(), { target: { value: 'ARROZ' } });
    expect(screen.getByRole('button', { name: 'Seleccionar Arroz Diana 500 g' }).textContent).toContain('Arroz Diana 500 g · ARZ-500 · 7702001');
    press('Enter');
    expect(document.activeElement).toBe(field('Cantidad a agregar'));
    fireEvent.change(field('Cantidad a agregar'), { target: { value: '3' } });
    press('Enter');
    expect(document.activeElement).toBe(field('Valor unitario para agregar'));
    press('Enter');
    expect(document.activeElement).toBe(field('Descuento para agregar'));
    press('Enter');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: '+ Agregar' }));
    fireEvent.click(document.activeElement!);
    expect(field('Cantidad del producto 2').value).toBe('3');
    expect(document.activeElement).toBe(search());
    expect(search().value).toBe('');
    // Two Gaseosas at 3,000 and three Arroz at 2,000.
    expect(screen.getByText('Total', { selector: 'dt' }).nextElementSibling?.textContent).toBe(`$\u00a0${(12_000).toLocaleString('es-CO')}`);
  });

  it('folds accents, moves the active result with the arrows and clears the text with Esc', () => {
    renderEditor();
    fireEvent.change(search(), { target: { value: 'ñ' } });
    expect(screen.queryByText('No encontramos productos.')).toBeNull();
    fireEvent.change(search(), { target: { value: 'pá' } });
    const results = () => screen.getAllByRole('button', { name: /^Seleccionar / });
    expect(results().map((result) => result.getAttribute('aria-label'))).toEqual(['Seleccionar Panela 1 kg']);
    fireEvent.change(search(), { target: { value: '0' + '0' } });
    expect(results()).toHaveLength(2);
    press('ArrowDown');
    press('ArrowDown');
    expect(results().map((result) => result.hasAttribute('data-active'))).toEqual([false, true]);
    press('Escape');
    expect(search().value).toBe('');
    fireEvent.change(search(), { target: { value: 'zz' } });
    expect(screen.getByText('No encontramos productos.')).toBeTruthy();
    press('Enter');
    expect(screen.getByRole('alert').textContent).toBe('Busca y selecciona un producto.');
  });

  it('follows the volume rule from 12 units, and keeps a typed price when the quantity moves no rule', () => {
    renderEditor();
    fireEvent.change(search(), { target: { value: 'gaseosa' } });
    press('Enter');
    const list = screen.getByRole('combobox', { name: 'Lista de precios del producto' }) as HTMLSelectElement;
    expect([list.value, field('Valor unitario para agregar').value]).toEqual(['list-general', '3000']);
    fireEvent.change(field('Cantidad a agregar'), { target: { value: '12' } });
    expect([list.value, field('Valor unitario para agregar').value]).toEqual(['list-mayorista', '2500']);
    expect(screen.getByRole('status').textContent).toBe('Regla de facturación aplicada desde 12 unidades.');
    fireEvent.change(field('Cantidad a agregar'), { target: { value: '1' } });
    expect([list.value, field('Valor unitario para agregar').value]).toEqual(['list-general', '3000']);
    expect(screen.queryByRole('status')).toBeNull();
    fireEvent.change(field('Valor unitario para agregar'), { target: { value: '2800.6' } });
    fireEvent.change(field('Cantidad a agregar'), { target: { value: '2' } });
    expect(field('Valor unitario para agregar').value).toBe('2801');
  });

  it('starts a line whose price two lists share as a historical price, and refuses to merge the product from a list', () => {
    const sale = remittance({
      lines: [saleLine({ productId: panela.id, productName: panela.name, quantity: 1, unitPriceCop: 4_000, lineTotalCop: 4_000 })],
    });
    renderEditor({ sale });
    const lineList = screen.getByRole('combobox', { name: 'Lista de precios del producto 1' }) as HTMLSelectElement;
    expect(lineList.selectedOptions[0]?.textContent).toBe('Precio histórico · elegir lista');
    addByKeyboard('panela', '1');
    expect(screen.getByRole('alert').textContent).toBe(
      'Este producto ya está con otra lista o precio histórico. Quita esa línea antes de agregarlo con otra lista.',
    );
    expect(screen.queryByRole('spinbutton', { name: 'Cantidad del producto 2' })).toBeNull();
  });
});

describe('validating and saving', () => {
  it('opens a sale without payments on its method for its total, and moves that single payment to the new total', async () => {
    saved.mockResolvedValue({ sale: { id: 'sale-1' } as Sale });
    const corrections: SaleCorrection[] = [{ id: 'c-1', revision: 1, correctedAt: '2026-12-15T20:30:00.000Z', internalNote: 'Precio mal digitado' }];
    const props = renderEditor({ sale: remittance({ payments: [], totalCop: 6_000 }), corrections });
    expect(screen.getByText('#1')).toBeTruthy();
    addByKeyboard('arroz', '1');
    press('F2');
    expect(within(dialog()).getByText('Pagos').nextElementSibling?.textContent).toBe(`$\u00a0${(8_000).toLocaleString('es-CO')}`);
    typeNote('Faltó el arroz');
    await act(async () => press('F2'));
    expect(sentBodies()).toEqual([
      {
        expectedRevision: 1,
        requestId: expect.any(String),
        internalNote: 'Faltó el arroz',
        lines: [
          { productId: 'gaseosa', quantity: 2, unitPriceCop: 3_000, discountPercent: 0 },
          { productId: 'arroz', quantity: 1, unitPriceCop: 2_000, discountPercent: 0 },
        ],
        payments: [{ paymentMethodId: 'pm-cash', amountCop: 8_000, destination: '', reference: '' }],
      },
    ]);
    expect(props.onSaved).toHaveBeenCalledWith({ id: 'sale-1' });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('sends one request for two quick F2 presses, ignores held keys and Esc while saving, and retries with the same id until the note changes', async () => {
    let fail!: (error: Error) => void;
    saved.mockReturnValueOnce(new Promise((_resolve, reject) => (fail = reject)));
    const props = renderEditor();
    press('F2', { repeat: true });
    expect(screen.queryByRole('dialog')).toBeNull();
    press('F2');
    typeNote('Cambio de precio');
    press('F2', { repeat: true });
    expect(saved).not.toHaveBeenCalled();
    // Both in one batch: the second press comes before React draws the saving state.
    act(() => {
      press('F2');
      press('F2');
    });
    expect(saved).toHaveBeenCalledTimes(1);
    expect(saveButton().textContent).toBe('Guardando…');
    // Busy rather than unavailable, so it keeps its colour while it works.
    expect(saveButton().getAttribute('aria-busy')).toBe('true');
    expect(props.onBusyChange).toHaveBeenLastCalledWith(true);
    press('Escape');
    expect(screen.getByRole('dialog')).toBeTruthy();
    await act(async () => fail(new Error('La remisión cambió mientras la corregías. Vuelve a abrirla.')));
    expect(within(dialog()).getByRole('alert').textContent).toBe('La remisión cambió mientras la corregías. Vuelve a abrirla.');
    expect(props.onBusyChange).toHaveBeenLastCalledWith(false);

    saved.mockRejectedValueOnce({});
    await act(async () => press('F2'));
    expect(within(dialog()).getByRole('alert').textContent).toBe('No pudimos guardar la corrección.');
    typeNote('Cambio de precio acordado');
    saved.mockRejectedValueOnce(new Error('sin conexión'));
    await act(async () => press('F2'));
    const [first, retry, afterNote] = sentBodies().map((body) => body.requestId);
    expect(retry).toBe(first);
    expect(afterNote).not.toBe(first);
  });

  it('keeps what was typed when the review closes with Esc, and gives the focus to the validation button', async () => {
    renderEditor();
    press('F2');
    typeNote('Nota a medias');
    press('Escape');
    expect(screen.queryByRole('dialog')).toBeNull();
    await act(() => new Promise((resolve) => requestAnimationFrame(() => resolve(undefined))));
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Validar corrección · F2' }));
    fireEvent.click(document.activeElement!);
    expect((within(dialog()).getByRole('textbox', { name: 'Nota interna obligatoria' }) as HTMLTextAreaElement).value).toBe('Nota a medias');
  });

  it('leaves F2 and Esc to the visible tab while its tab is hidden', async () => {
    saved.mockResolvedValue({ sale: { id: 'sale-1' } as Sale });
    const { view, ...props } = renderEditor();
    press('F2');
    typeNote('Cambio de precio');
    view.rerender(
      <PageActivityProvider isActive={false}>
        <CorrectionEditor {...props} />
      </PageActivityProvider>,
    );
    const f2 = new KeyboardEvent('keydown', { key: 'F2', bubbles: true, cancelable: true });
    document.body.dispatchEvent(f2);
    expect([f2.defaultPrevented, saved.mock.calls.length]).toEqual([false, 0]);
    view.rerender(
      <PageActivityProvider isActive>
        <CorrectionEditor {...props} />
      </PageActivityProvider>,
    );
    await act(async () => press('F2'));
    expect(saved).toHaveBeenCalledTimes(1);
  });

  it('walks the review with Enter from field to field instead of submitting', () => {
    renderEditor();
    press('F2');
    within(dialog()).getByRole('textbox', { name: 'Valor a aplicar' }).focus();
    press('Enter');
    expect(document.activeElement).toBe(within(dialog()).getByRole('textbox', { name: 'Referencia (opcional)' }));
    press('Enter');
    expect(document.activeElement).toBe(within(dialog()).getByRole('textbox', { name: 'Nota interna obligatoria' }));
  });

  it('refuses to validate without lines', () => {
    renderEditor();
    fireEvent.click(screen.getByRole('button', { name: 'Quitar producto 1' }));
    expect(screen.getByText('Agrega los productos correctos')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Validar corrección · F2' }) as HTMLButtonElement).disabled).toBe(true);
    press('F2');
    expect(screen.getByRole('alert').textContent).toBe('Revisa los productos, cantidades y valores antes de validar.');
  });
});

describe('the methods a correction may be paid with', () => {
  function otherMethodNames(context: CorrectionContext) {
    renderEditor({ context });
    press('F2');
    fireEvent.click(within(dialog()).getByRole('radio', { name: 'Otro medio' }));
    return within(dialog())
      .getAllByRole('option')
      .filter((option) => option.closest('select')?.getAttribute('aria-label') === 'Medio de pago')
      .map((option) => option.textContent);
  }

  it.each<[string, CorrectionContext, string[]]>([
    ['a direct edit leaves out own credit, credit note and advance', { mode: 'direct' }, ['Transferencia']],
    [
      'a replacement offers every method',
      { mode: 'replacement', refundableCop: 0, creditNoteAllowed: true, remainingCop: 0, advanceRestoredCop: 0 },
      ['Transferencia', 'Crédito', 'Nota crédito', 'Anticipo'],
    ],
  ])('%s', (_case, context, names) => {
    expect(otherMethodNames(context)).toEqual(names);
  });
});

describe('a replacement', () => {
  const context: CorrectionContext = { mode: 'replacement', refundableCop: 6_000, creditNoteAllowed: true, remainingCop: 0, advanceRestoredCop: 1_500 };

  it('saves only once the refund adds up and the replacement is confirmed, and sends the plan', async () => {
    saved.mockResolvedValue({ sale: { id: 'sale-2' } as Sale });
    renderEditor({ context });
    expect(screen.getByText(/^Este documento requiere reemplazo/)).toBeTruthy();
    press('F2');
    expect(within(dialog()).getByText(/^Se recuperan \$ 1\.500 de anticipos/)).toBeTruthy();
    typeNote('Cliente devolvió una gaseosa');
    await act(async () => press('F2'));
    expect(within(dialog()).getByRole('alert').textContent).toBe(
      'Elige cómo devolver el dinero recibido y confirma el reemplazo. Los cierres anteriores no se modificarán.',
    );
    fireEvent.change(within(dialog()).getByRole('combobox', { name: 'Medio de devolución 1' }), { target: { value: 'credit_note' } });
    fireEvent.click(within(dialog()).getByRole('checkbox', { name: /^Confirmo el reemplazo/ }));
    expect(saveButton()).toHaveProperty('disabled', false);
    // A change of the payments takes the confirmation back.
    fireEvent.click(within(dialog()).getByRole('radio', { name: 'Combinar pagos' }));
    fireEvent.click(within(dialog()).getByRole('radio', { name: 'Efectivo' }));
    expect(within(dialog()).getByRole('checkbox', { name: /^Confirmo el reemplazo/ })).toHaveProperty('checked', false);
    fireEvent.click(within(dialog()).getByRole('checkbox', { name: /^Confirmo el reemplazo/ }));
    await act(async () => press('F2'));
    expect(sentBodies()).toHaveLength(1);
    expect(sentBodies()[0]).toMatchObject({
      payments: [{ paymentMethodId: 'pm-cash', amountCop: 6_000 }],
      replacementConfirmed: true,
      refundPlan: [{ kind: 'credit_note', amountCop: 6_000, reference: '' }],
    });
  });

  it('with nothing received to give back needs only the confirmation', async () => {
    saved.mockResolvedValue({ sale: { id: 'sale-2' } as Sale });
    renderEditor({ context: { ...context, refundableCop: 0, originalNumber: 'REM-000090' } });
    expect(screen.getByText('Este documento reemplaza REM-000090. El original y su auditoría se conservan.')).toBeTruthy();
    press('F2');
    expect(within(dialog()).getByText('No hay dinero recibido por devolver. Se anula la deuda y se recuperan los saldos utilizados.')).toBeTruthy();
    typeNote('Reemplazo sin cobro');
    fireEvent.click(within(dialog()).getByRole('checkbox', { name: /^Confirmo el reemplazo/ }));
    await act(async () => press('F2'));
    expect(sentBodies()[0]).toMatchObject({ replacementConfirmed: true, refundPlan: [] });
  });
});
