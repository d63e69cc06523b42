import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { RefundPlanEditor } from './RefundPlanEditor';
import { refundRowsFor, type RefundRow } from './refundPlan';

const methods: PaymentMethod[] = [
  { id: 'pm-cash', name: 'Efectivo', isDefault: true },
  { id: 'pm-transfer', name: 'Transferencia' },
  { id: 'pm-note', name: 'Nota crédito' },
  { id: 'pm-advance', name: 'Anticipo' },
];

function Harness({ amount, creditNoteAllowed, start, seen }: { amount: number; creditNoteAllowed: boolean; start: RefundRow[]; seen: RefundRow[][] }) {
  const [rows, setRows] = useState(start);
  return (
    <RefundPlanEditor
      rows={rows}
      amount={amount}
      methods={methods}
      creditNoteAllowed={creditNoteAllowed}
      disabled={false}
      onChange={(next) => {
        seen.push(next);
        setRows(next);
      }}
    />
  );
}

const optionTexts = (n: number) =>
  Array.from((screen.getByLabelText(`Medio de devolución ${n}`) as HTMLSelectElement).options, (option) => option.textContent);

describe('RefundPlanEditor', () => {
  it('offers only refund methods, and the internal credit note only where allowed', () => {
    const { unmount } = render(<Harness amount={70_000} creditNoteAllowed start={refundRowsFor(70_000)} seen={[]} />);
    expect(optionTexts(1)).toEqual(['Seleccionar', 'Efectivo', 'Transferencia', 'Nota crédito interna · saldo a favor']);
    unmount();
    render(<Harness amount={70_000} creditNoteAllowed={false} start={refundRowsFor(70_000)} seen={[]} />);
    expect(optionTexts(1)).toEqual(['Seleccionar', 'Efectivo', 'Transferencia']);
  });

  it('hands the whole new list on each change and stops adding rows at twelve', () => {
    const seen: RefundRow[][] = [];
    render(<Harness amount={70_000} creditNoteAllowed start={refundRowsFor(70_000)} seen={seen} />);
    expect(screen.queryByRole('button', { name: 'Quitar devolución 1' })).toBeNull();
    fireEvent.change(screen.getByLabelText('Medio de devolución 1'), { target: { value: 'pm-cash' } });
    fireEvent.change(screen.getByLabelText('Valor a devolver 1'), { target: { value: '50000' } });
    fireEvent.click(screen.getByRole('button', { name: 'Agregar otro medio' }));
    fireEvent.change(screen.getByLabelText('Medio de devolución 2'), { target: { value: 'credit_note' } });
    fireEvent.change(screen.getByLabelText('Referencia 2 (opcional)'), { target: { value: 'saldo' } });
    expect(seen.at(-1)).toEqual([
      { method: 'pm-cash', amount: '50000', reference: '' },
      { method: 'credit_note', amount: '', reference: 'saldo' },
    ]);
    fireEvent.click(screen.getByRole('button', { name: 'Quitar devolución 1' }));
    expect(seen.at(-1)).toEqual([{ method: 'credit_note', amount: '', reference: 'saldo' }]);
    for (let count = 1; count < 12; count += 1) fireEvent.click(screen.getByRole('button', { name: 'Agregar otro medio' }));
    expect(screen.getByLabelText('Valor a devolver 12')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Agregar otro medio' })).toBeNull();
  });

  it('shows no rows when nothing was received', () => {
    render(<Harness amount={0} creditNoteAllowed start={refundRowsFor(0)} seen={[]} />);
    expect(screen.getByText('No hay dinero recibido por devolver. Se anula la deuda y se recuperan los saldos utilizados.')).toBeTruthy();
    expect(screen.queryByLabelText('Medio de devolución 1')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Agregar otro medio' })).toBeNull();
  });
});
