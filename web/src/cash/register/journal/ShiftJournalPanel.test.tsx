import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { subscribeDataChange } from '../../../core/bus/dataChangeBus';
import { journalRow, setFakeHostedJournal, type FakeHostedJournal } from './fakeHostedJournal.testing';
import { ShiftJournalFeed } from './ShiftJournalFeed';
import { ShiftJournalPanel } from './ShiftJournalPanel';

vi.mock('../../../core/api/hostedClient', () => import('./fakeHostedJournal.testing'));

// The panel as the cash register page places it: fed by the feed of the same session.
function Journal({ sessionId = 'session-1', open = true, active = true }: { sessionId?: string; open?: boolean; active?: boolean }) {
  const journal = ShiftJournalFeed('tenant-demo', sessionId, active);
  return <ShiftJournalPanel tenantId="tenant-demo" sessionId={sessionId} open={open} journal={journal} />;
}

const saveButton = () => screen.getByRole('button', { name: 'Guardar sin cerrar caja' });
const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const savesOf = (journal: FakeHostedJournal) => journal.calls.filter((call) => call.name === 'save_cash_turn_note');

async function fillExpense(concept: string, amount: string) {
  const user = userEvent.setup();
  await user.clear(screen.getByLabelText('Concepto'));
  await user.type(screen.getByLabelText('Concepto'), concept);
  await user.clear(screen.getByLabelText('Valor en efectivo'));
  await user.type(screen.getByLabelText('Valor en efectivo'), amount);
  return user;
}

describe('ShiftJournalPanel', () => {
  it('retries a save whose answer was lost with the same id, leaving one entry; a changed amount takes a new id', async () => {
    const journal = setFakeHostedJournal([])!;
    const published = vi.fn();
    const stop = subscribeDataChange('tenant-demo', ['cash'], published);
    render(<Journal />);
    await waitFor(() => expect(journal.reads).toHaveLength(1));

    journal.dropNextSaveAnswer = true;
    const user = await fillExpense('Pago de transporte', '5000');
    await user.click(saveButton());
    expect((await screen.findByRole('alert')).textContent).toContain(
      'No se confirmó el guardado. Conservamos el texto: revisa tu conexión y reintenta. Si el turno ya cerró, consulta Dirección.',
    );
    expect(field('Concepto').value).toBe('Pago de transporte');
    expect(published).not.toHaveBeenCalled();

    await user.click(saveButton());
    expect((await screen.findByRole('status')).textContent).toContain('Guardado. Tu caja sigue abierta: sigue vendiendo con tranquilidad.');
    const [lost, retried] = savesOf(journal);
    expect(retried!.args.p_id).toBe(lost!.args.p_id);
    expect(journal.rows).toHaveLength(1);
    expect(field('Concepto').value).toBe('');
    expect(published).toHaveBeenCalledTimes(1);
    // The published "cash" reloads the feed, which now lists the entry and counts it.
    expect(await screen.findByText('Pago de transporte')).toBeTruthy();
    expect(screen.getByText(/Entradas: \$ 0 · Salidas: \$ 5\.000\./)).toBeTruthy();
    expect(screen.getByText('1 guardada · Sin cerrar caja')).toBeTruthy();

    // A confirmed save forgot its id; a lost one followed by a changed amount does not reuse it.
    journal.dropNextSaveAnswer = true;
    await fillExpense('Almuerzo', '12000');
    await user.click(saveButton());
    await screen.findByRole('alert');
    await fillExpense('Almuerzo', '11000');
    await user.click(saveButton());
    await screen.findByRole('status');
    const ids = savesOf(journal).map((call) => call.args.p_id);
    expect(new Set(ids).size).toBe(3);
    expect(ids[2]).not.toBe(ids[0]);
    stop();
  });

  it.each([
    ['a one-letter concept', 'x', '5000'],
    ['a fraction of a peso', 'Taxi', '2.5'],
    ['a zero amount', 'Taxi', '0'],
  ])('does not save %s', async (_case, concept, amount) => {
    setFakeHostedJournal([]);
    render(<Journal />);
    await fillExpense(concept, amount);
    expect((saveButton() as HTMLButtonElement).disabled).toBe(true);
  });

  it('saves a note with amount 0 and without the amount field', async () => {
    const journal = setFakeHostedJournal([])!;
    render(<Journal />);
    const user = userEvent.setup();
    await user.selectOptions(screen.getByLabelText('Qué ocurrió'), 'note');
    expect(screen.queryByLabelText('Valor en efectivo')).toBeNull();
    await user.type(screen.getByLabelText('Concepto'), 'Llamar al proveedor{Enter}');
    await screen.findByRole('status');
    expect(savesOf(journal)[0]!.args).toMatchObject({ p_kind: 'note', p_amount_cop: 0 });
    // The kind stays for the next entry.
    expect(field('Qué ocurrió').value).toBe('note');
  });

  it('voids after confirmation and keeps the entry listed as voided; server entries of a portfolio void cannot be voided', async () => {
    const journal = setFakeHostedJournal([
      journalRow('e-1', { concept: 'Pago de aseo', amount_cop: 5_000 }),
      journalRow('e-2', { concept: 'Devolución abono', kind: 'cash_expense', is_portfolio_void: true, created_at: '2026-12-16T14:10:00.000Z' }),
    ])!;
    render(<Journal />);
    const user = userEvent.setup();
    const item = (await screen.findByText('Pago de aseo')).closest('li')!;
    const protectedItem = screen.getByText('Devolución abono').closest('li')!;
    expect(within(protectedItem).queryByRole('button', { name: 'Anular' })).toBeNull();

    await user.click(within(item).getByRole('button', { name: 'Anular' }));
    expect(within(item).getByText('¿Anular esta anotación? Se conservará el historial.')).toBeTruthy();
    await user.click(within(item).getByRole('button', { name: 'Volver' }));
    expect(within(item).queryByText(/Anular esta anotación/)).toBeNull();

    journal.voidRefusal = 'CASH_SESSION_CLOSED';
    await user.click(within(item).getByRole('button', { name: 'Anular' }));
    await user.click(within(item).getByRole('button', { name: 'Sí, anular' }));
    expect((await screen.findByRole('alert')).textContent).toContain('No pudimos anularla. Comprueba que el turno siga abierto.');
    expect(within(item).getByRole('button', { name: 'Sí, anular' })).toBeTruthy();

    journal.voidRefusal = null;
    await user.click(within(item).getByRole('button', { name: 'Sí, anular' }));
    expect((await screen.findByRole('status')).textContent).toContain('Anotación anulada. El registro se conserva para revisión.');
    await waitFor(() => expect(within(screen.getByText('Pago de aseo').closest('li')!).getByText(/ · Salida · Anulada/)).toBeTruthy());
    expect(screen.getByText(/Salidas: \$ 1\.000\./)).toBeTruthy();
  });

  it('shows a closed shift read-only', async () => {
    setFakeHostedJournal([journalRow('e-1', { concept: 'Pago de aseo' })]);
    render(<Journal open={false} />);
    expect(await screen.findByText('Pago de aseo')).toBeTruthy();
    expect(screen.getByText('Turno cerrado: estas anotaciones se conservan como soporte.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Guardar sin cerrar caja' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Anular' })).toBeNull();
  });

  it('drops the saved message once the register closes', async () => {
    setFakeHostedJournal([]);
    const { rerender } = render(<Journal />);
    const user = await fillExpense('Pago de transporte', '5000');
    await user.click(saveButton());
    expect((await screen.findByRole('status')).textContent).toContain('Guardado. Tu caja sigue abierta: sigue vendiendo con tranquilidad.');

    rerender(<Journal open={false} />);
    expect(screen.getByText('Turno cerrado: estas anotaciones se conservan como soporte.')).toBeTruthy();
    expect(screen.queryByText(/Tu caja sigue abierta/)).toBeNull();
  });

  it('asks for a connection to read and keeps the page usable, with a retry', async () => {
    setFakeHostedJournal(null);
    render(<Journal />);
    expect((await screen.findByRole('alert')).textContent).toContain('Conéctate para consultar las anotaciones guardadas.');
    expect(screen.getByRole('button', { name: 'Reintentar' })).toBeTruthy();
  });
});

describe('ShiftJournalFeed', () => {
  it('reads nothing without a session or while inactive', async () => {
    const journal = setFakeHostedJournal([journalRow('e-1')])!;
    const { rerender } = render(<Journal sessionId="" />);
    rerender(<Journal active={false} />);
    await act(async () => undefined);
    expect(journal.reads).toHaveLength(0);
    rerender(<Journal />);
    await waitFor(() => expect(journal.reads).toHaveLength(1));
  });

  it('reloads on focus and every 30 seconds, aborting the load it supersedes', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      const journal = setFakeHostedJournal([journalRow('e-1')])!;
      let release!: () => void;
      journal.readGate = new Promise((resolve) => (release = resolve));
      render(<Journal />);
      await waitFor(() => expect(journal.reads).toHaveLength(1));
      act(() => void window.dispatchEvent(new Event('focus')));
      await waitFor(() => expect(journal.reads).toHaveLength(2));
      expect(journal.reads[0]!.signal!.aborted).toBe(true);
      release();
      expect(await screen.findByText('Gasto e-1')).toBeTruthy();

      await act(async () => void vi.advanceTimersByTime(30_000));
      await waitFor(() => expect(journal.reads).toHaveLength(3));
    } finally {
      vi.useRealTimers();
    }
  });

  it('shows only entries loaded for the current session, keeping them while a reload runs', async () => {
    const journal = setFakeHostedJournal([journalRow('e-1', { concept: 'Del turno 1' }), journalRow('e-2', { concept: 'Del turno 2', session_id: 'session-2' })])!;
    const { rerender } = render(<Journal />);
    expect(await screen.findByText('Del turno 1')).toBeTruthy();

    let release!: () => void;
    journal.readGate = new Promise((resolve) => (release = resolve));
    act(() => void window.dispatchEvent(new Event('focus')));
    await waitFor(() => expect(journal.reads).toHaveLength(2));
    expect(screen.getByText('Del turno 1')).toBeTruthy();

    rerender(<Journal sessionId="session-2" />);
    expect(screen.queryByText('Del turno 1')).toBeNull();
    release();
    expect(await screen.findByText('Del turno 2')).toBeTruthy();
  });
});
