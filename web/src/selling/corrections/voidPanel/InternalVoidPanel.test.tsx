import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { StrictMode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { Sale } from '../../records/sale';
import type { InternalVoidPreview, SaleCancellation } from '../api/correctionRecords';
import { getInternalVoidPreview, voidSaleInternally } from '../api/internalVoidApi';
import { InternalVoidPanel } from './InternalVoidPanel';

// The requests are faked; the body text is built by the real module, so what is compared is what would be sent.
vi.mock('../api/internalVoidApi', async (importActual) => ({
  ...(await importActual<typeof import('../api/internalVoidApi')>()),
  getInternalVoidPreview: vi.fn(),
  voidSaleInternally: vi.fn(),
}));

const methods: PaymentMethod[] = [
  { id: 'pm-cash', name: 'Efectivo', isDefault: true },
  { id: 'pm-transfer', name: 'Transferencia' },
  { id: 'pm-note', name: 'Nota crédito' },
];
const sale = {
  id: 'sale-rem-000111',
  number: 'REM-000111',
  customerName: 'Andrés Mejía',
  locationName: 'Bodega principal',
  totalCop: 70_000,
  documentType: 'remittance',
  status: 'completed',
} as Sale;
const cancellation: SaleCancellation = {
  number: 'REM-000111',
  creditNoteNumber: 'NC-000009',
  creditNoteCop: 20_000,
  internalNote: 'Cliente devolvió todo',
  createdAt: '2026-12-16T15:00:00.000Z',
  createdBy: 'Ana Gómez',
  refundMethods: [],
};
const previewOf = (refundableCop: number, advanceRestoredCop = 0): { preview: InternalVoidPreview } => ({
  preview: { refundableCop, creditNoteAllowed: true, advanceRestoredCop },
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

const onSaved = vi.fn();
const onBusyChange = vi.fn();

function renderPanel() {
  return render(<InternalVoidPanel sale={sale} tenantId="tenant-demo" paymentMethods={methods} onSaved={onSaved} onBusyChange={onBusyChange} />);
}

const confirmButton = () => screen.getByRole('button', { name: /anulación|Anulando/ });
const note = () => screen.getByLabelText('Nota interna obligatoria');
const confirmation = () => screen.getByRole('checkbox');

/** Splits the 70,000 as 50,000 in cash and 20,000 as credit note, writes the note and confirms. */
async function fillCashAndCreditNote(user: ReturnType<typeof userEvent.setup>) {
  await user.selectOptions(await screen.findByLabelText('Medio de devolución 1'), 'pm-cash');
  await user.clear(screen.getByLabelText('Valor a devolver 1'));
  await user.type(screen.getByLabelText('Valor a devolver 1'), '50000');
  await user.click(screen.getByRole('button', { name: 'Agregar otro medio' }));
  await user.selectOptions(screen.getByLabelText('Medio de devolución 2'), 'credit_note');
  await user.type(screen.getByLabelText('Valor a devolver 2'), '20000');
  await user.type(note(), '  Cliente devolvió todo  ');
  await user.click(confirmation());
}

beforeEach(() => {
  vi.mocked(getInternalVoidPreview).mockReset();
  vi.mocked(voidSaleInternally).mockReset();
  onSaved.mockReset();
  onBusyChange.mockReset();
});

describe('InternalVoidPanel preview', () => {
  it('keeps the newest preview when an older answer arrives late', async () => {
    const older = deferred<{ preview: InternalVoidPreview }>();
    const newer = deferred<{ preview: InternalVoidPreview }>();
    vi.mocked(getInternalVoidPreview).mockReturnValueOnce(older.promise).mockReturnValueOnce(newer.promise);
    // The strict mode builds the effect twice: the first request belongs to an attempt already left.
    render(
      <StrictMode>
        <InternalVoidPanel sale={sale} tenantId="tenant-demo" paymentMethods={methods} onSaved={onSaved} onBusyChange={onBusyChange} />
      </StrictMode>,
    );
    screen.getByText('Consultando dinero recibido…');
    newer.resolve(previewOf(70_000));
    expect(await screen.findByLabelText('Valor a devolver 1')).toHaveProperty('value', '70000');
    await act(async () => older.resolve(previewOf(5_000)));
    expect(screen.getByLabelText('Valor a devolver 1')).toHaveProperty('value', '70000');
    screen.getByText('Dinero a devolver: $ 70.000. La deuda pendiente no se devuelve como dinero.', { selector: 'p' });
  });

  it('offers to ask again after a failed preview and keeps the button off meanwhile', async () => {
    const user = userEvent.setup();
    vi.mocked(getInternalVoidPreview).mockRejectedValueOnce(new Error('')).mockResolvedValueOnce(previewOf(0, 8_000));
    renderPanel();
    expect((await screen.findByRole('alert')).textContent).toContain('No pudimos consultar el dinero a devolver.');
    expect(confirmButton()).toHaveProperty('disabled', true);
    await user.click(screen.getByRole('button', { name: 'Reintentar consulta' }));
    await screen.findByText('No hay dinero recibido por devolver. Se anula la deuda y se recuperan los saldos utilizados.');
    screen.getByText('Se recuperan $ 8.000 en anticipos, aparte de esta devolución.');
    expect(screen.queryByRole('alert')).toBeNull();
  });
});

describe('InternalVoidPanel readiness', () => {
  it.each([
    { name: 'nothing to give back needs only the note and the confirmation', refundable: 0, typedNote: 'Ocho car', ready: true },
    { name: 'a note of seven characters after trimming is refused', refundable: 0, typedNote: '  Siete c  ', ready: false },
    { name: 'rows without a method are refused', refundable: 70_000, typedNote: 'Cliente desistió', ready: false },
  ])('$name', async ({ refundable, typedNote, ready }) => {
    const user = userEvent.setup();
    vi.mocked(getInternalVoidPreview).mockResolvedValue(previewOf(refundable));
    renderPanel();
    await screen.findByText('¿Cómo se devuelve el dinero?');
    await user.type(note(), typedNote);
    await user.click(confirmation());
    expect(confirmButton()).toHaveProperty('disabled', !ready);
  });

  it('asks for the confirmation again after the note or the rows change, and shows the sum chosen', async () => {
    const user = userEvent.setup();
    vi.mocked(getInternalVoidPreview).mockResolvedValue(previewOf(70_000));
    renderPanel();
    await fillCashAndCreditNote(user);
    screen.getByText('Devolución seleccionada: $ 70.000 · Debe coincidir con $ 70.000.');
    expect(confirmButton()).toHaveProperty('disabled', false);
    await user.type(note(), '.');
    expect(confirmation()).toHaveProperty('checked', false);
    await user.click(confirmation());
    await user.clear(screen.getByLabelText('Valor a devolver 2'));
    await user.type(screen.getByLabelText('Valor a devolver 2'), '19999');
    expect(confirmation()).toHaveProperty('checked', false);
    await user.click(confirmation());
    screen.getByText('Devolución seleccionada: $ 69.999 · Debe coincidir con $ 70.000.');
    expect(confirmButton()).toHaveProperty('disabled', true);
  });
});

describe('InternalVoidPanel void', () => {
  it('retries a failed void with the very same body and locks what it covers', async () => {
    const user = userEvent.setup();
    vi.mocked(getInternalVoidPreview).mockResolvedValue(previewOf(70_000));
    vi.mocked(voidSaleInternally).mockRejectedValueOnce(new Error('')).mockResolvedValueOnce({ cancellation });
    renderPanel();
    await fillCashAndCreditNote(user);
    await user.click(confirmButton());

    expect((await screen.findByRole('alert')).textContent).toContain('No se confirmó la anulación. Puedes reintentar sin cambiar los datos.');
    screen.getByText(/Los datos quedan protegidos para reintentar exactamente la misma anulación/);
    // A disabled fieldset disables what it holds without setting their own property.
    for (const locked of [note(), confirmation(), screen.getByLabelText('Valor a devolver 1')]) expect(locked.matches(':disabled')).toBe(true);
    expect(onSaved).not.toHaveBeenCalled();

    await user.click(screen.getByRole('button', { name: 'Reintentar anulación' }));
    expect(onSaved).toHaveBeenCalledWith(cancellation);
    const [first, second] = vi.mocked(voidSaleInternally).mock.calls;
    expect(second).toEqual(first);
    expect(first[0]).toBe('sale-rem-000111');
    const body = JSON.parse(first[1]) as Record<string, unknown>;
    expect(Object.keys(body)).toEqual(['requestId', 'expectedTotalCop', 'internalNote', 'cancellationConfirmed', 'refundPlan']);
    expect(body).toMatchObject({
      expectedTotalCop: 70_000,
      internalNote: 'Cliente devolvió todo',
      cancellationConfirmed: true,
      refundPlan: [
        { kind: 'payment', paymentMethodId: 'pm-cash', amountCop: 50_000, reference: '' },
        { kind: 'credit_note', amountCop: 20_000, reference: '' },
      ],
    });
    expect(body.requestId).toMatch(/^[0-9a-f-]{36}$/);
    expect(onBusyChange.mock.calls).toEqual([[true], [false], [true], [false]]);
  });

  it('sends one request for a double click and reads "Anulando…" meanwhile', async () => {
    const user = userEvent.setup();
    const answer = deferred<{ cancellation: SaleCancellation }>();
    vi.mocked(getInternalVoidPreview).mockResolvedValue(previewOf(0));
    vi.mocked(voidSaleInternally).mockReturnValue(answer.promise);
    renderPanel();
    await screen.findByText('¿Cómo se devuelve el dinero?');
    await user.type(note(), 'Cliente desistió');
    await user.click(confirmation());
    await user.dblClick(confirmButton());
    expect(confirmButton().textContent).toContain('Anulando…');
    expect(voidSaleInternally).toHaveBeenCalledTimes(1);
    expect(JSON.parse(vi.mocked(voidSaleInternally).mock.calls[0][1])).toMatchObject({ refundPlan: [] });
    answer.resolve({ cancellation });
    await vi.waitFor(() => expect(onSaved).toHaveBeenCalledTimes(1));
  });
});
