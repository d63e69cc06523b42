import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { ledgerRow, setFakeHostedAdvances } from './fakeHostedAdvances.testing';
import { ShiftAdvancesCard } from './ShiftAdvancesCard';

vi.mock('../../core/api/hostedClient', () => import('./fakeHostedAdvances.testing'));

afterEach(cleanup);

const ledger = () => [
  ledgerRow('r-1', { amount_cop: 50_000, cash_session_id: 'shift-1', created_at: '2026-03-10T14:00:00Z' }),
  ledgerRow('r-2', { amount_cop: 20_000, payment_method_name: 'Transferencia', created_at: '2026-03-10T15:00:00Z' }),
  ledgerRow('u-1', { kind: 'applied', amount_cop: 30_000, sale_branch_id: 'branch-centro', sale_cash_session_id: 'shift-1', created_at: '2026-03-10T16:00:00Z', branch_id: null }),
];

describe('ShiftAdvancesCard', () => {
  it('reads nothing until opened, then sums the shift and its methods', async () => {
    const advances = setFakeHostedAdvances(ledger())!;
    const user = userEvent.setup();
    render(<ShiftAdvancesCard tenantId="tenant-demo" branchId="branch-centro" sessionId="shift-1" />);
    const summary = screen.getByText('Anticipos: recibido y utilizado');
    expect(advances.reads).toEqual([]);

    await user.click(summary);
    await waitFor(() => expect(summary.textContent).toBe('Anticipos: recibido y utilizado · $\u00a050.000 recibido'));
    const card = summary.parentElement!;
    expect(card.textContent).toContain('Movimientos vinculados a este turno.');
    expect(card.textContent).toContain('Dinero recibido$\u00a050.000');
    expect(card.textContent).toContain('Aplicado a facturas$\u00a030.000');
    expect(card.textContent).toContain('Aún disponible de lo recibido$\u00a020.000');
    expect(card.textContent).toContain('Efectivo: recibido $\u00a050.000 · devuelto $\u00a00');
    expect(advances.reads.every((entry) => !('customer_id' in entry.filters))).toBe(true);

    const readsBefore = advances.reads.length;
    advances.ledger.push(ledgerRow('f-1', { kind: 'refunded', amount_cop: 4_000, cash_session_id: 'shift-1', created_at: '2026-03-10T17:00:00Z' }));
    act(() => publishDataChange('tenant-demo', ['cash']));
    await waitFor(() => expect(card.textContent).toContain('Dinero devuelto$\u00a04.000'));
    expect(advances.reads.length).toBeGreaterThan(readsBefore);
  });

  it('shows its own failure text over the range and reads again on retry', async () => {
    const advances = setFakeHostedAdvances(ledger())!;
    advances.failingOffset = 0;
    const user = userEvent.setup();
    render(<ShiftAdvancesCard tenantId="tenant-demo" branchId="branch-centro" from="2026-03-10" to="2026-03-10" />);
    const summary = screen.getByText('Anticipos: recibido y utilizado');
    await user.click(summary);
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos consultar el detalle de anticipos. Esto no cambia los valores de tu caja.');
    expect(screen.getByText(/Movimientos registrados entre 2026-03-10 y 2026-03-10/)).toBeTruthy();
    advances.failingOffset = null;
    await user.click(screen.getByRole('button', { name: 'Reintentar' }));
    await waitFor(() => expect(summary.textContent).toBe('Anticipos: recibido y utilizado · $\u00a070.000 recibido'));
  });
});
