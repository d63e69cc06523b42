import { describe, expect, it, vi } from 'vitest';
import { saveCashTurnNote, voidCashTurnNote } from './cashTurnNoteWrites';
import { journalRow, setFakeHostedJournal } from './fakeHostedJournal.testing';

vi.mock('../../../core/api/hostedClient', () => import('./fakeHostedJournal.testing'));

describe('saveCashTurnNote', () => {
  it('sends the page-made id and stores a note with amount 0', async () => {
    const journal = setFakeHostedJournal([])!;
    await saveCashTurnNote('tenant-demo', 'session-1', 'id-1', 'note', 'Llamar al proveedor', 4_000);
    expect(journal.calls).toEqual([
      {
        name: 'save_cash_turn_note',
        args: { p_tenant_id: 'tenant-demo', p_session_id: 'session-1', p_id: 'id-1', p_kind: 'note', p_concept: 'Llamar al proveedor', p_amount_cop: 0 },
      },
    ]);
    expect(journal.rows[0]).toMatchObject({ id: 'id-1', kind: 'note', amount_cop: 0 });
  });

  it.each([
    ['without the hosted client', () => setFakeHostedJournal(null), 'Conéctate para guardar. Tu anotación aún no se ha enviado.'],
    [
      'when the answer is lost',
      () => (setFakeHostedJournal([])!.dropNextSaveAnswer = true),
      'No se confirmó el guardado. Conservamos el texto: revisa tu conexión y reintenta. Si el turno ya cerró, consulta Dirección.',
    ],
  ])('fails %s', async (_case, arrange, message) => {
    arrange();
    await expect(saveCashTurnNote('tenant-demo', 'session-1', 'id-1', 'cash_expense', 'Taxi', 5_000)).rejects.toThrow(message);
  });
});

describe('voidCashTurnNote', () => {
  it('voids the entry and keeps it', async () => {
    const journal = setFakeHostedJournal([journalRow('e-1')])!;
    await voidCashTurnNote('tenant-demo', 'session-1', 'e-1');
    expect(journal.calls[0]).toEqual({ name: 'void_cash_turn_note', args: { p_tenant_id: 'tenant-demo', p_session_id: 'session-1', p_id: 'e-1' } });
    expect(journal.rows[0]!.voided_at).not.toBeNull();
  });

  it.each([
    [
      'P0001: PORTFOLIO_VOID_JOURNAL_PROTECTED',
      'Este ajuste pertenece a la anulación de un abono y conserva su trazabilidad. No se puede anular solo el movimiento de caja.',
    ],
    [
      'ADVANCE_JOURNAL_PROTECTED: entry of advance ANT-3',
      'Este movimiento pertenece a un anticipo. Dirección debe devolver su saldo desde Anticipos; no se puede anular solo la entrada o salida de caja.',
    ],
    ['CASH_SESSION_CLOSED', 'No pudimos anularla. Comprueba que el turno siga abierto.'],
  ])('maps the refusal %s to its text', async (refusal, message) => {
    setFakeHostedJournal([journalRow('e-1')])!.voidRefusal = refusal;
    await expect(voidCashTurnNote('tenant-demo', 'session-1', 'e-1')).rejects.toThrow(message);
  });

  it('asks for a connection without the hosted client', async () => {
    setFakeHostedJournal(null);
    await expect(voidCashTurnNote('tenant-demo', 'session-1', 'e-1')).rejects.toThrow('Conéctate para anular esta anotación.');
  });
});
