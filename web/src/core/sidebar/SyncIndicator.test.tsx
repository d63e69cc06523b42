import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { installFakeDesktop, removeFakeDesktop } from '../../test-support/fakeDesktop';
import type { ConflictEntry } from '../sync/conflictLog';
import type { SyncSnapshot } from '../sync/syncRecords';
import { SyncIndicator } from './SyncIndicator';

const entries: ConflictEntry[] = [
  { operationId: 'op-2', kind: 'sale.create', occurredAt: '2026-03-10T04:30:00Z', reason: 'El producto ya no existe.', detail: 'Total $ 37.500' },
  { operationId: 'op-1', kind: 'portfolio.payment', occurredAt: '2026-03-09T14:05:09Z', reason: 'Saldo insuficiente.', detail: 'Valor $ 50.000' },
];

const toReview = (conflictCount: number, errorCount = 0): SyncSnapshot => ({ conflictCount, errorCount, pendingCount: 0, phase: 'error', tenantId: 't1' });

// The kind, the time, the detail and the reason of a listed conflict.
function partsOf(item: HTMLElement): (string | null)[] {
  return [...item.querySelectorAll('strong, time, p + p')].map((part) => part.textContent);
}

function installDesktopWithLog() {
  const desktop = installFakeDesktop({ tenantId: 't1', userId: 'u1' });
  desktop.cache.set('t1/u1/t1:offline-conflicts-v1', { entries });
}

afterEach(removeFakeDesktop);

describe('the sync indicator', () => {
  it('lists the operations to review and closes with Escape', async () => {
    installDesktopWithLog();
    const user = userEvent.setup();
    render(<SyncIndicator snapshot={toReview(2)} />);
    expect(screen.getByRole('status', { name: 'Sincronización: Requiere atención. 2 operaciones por revisar' })).toBeTruthy();

    await user.click(screen.getByRole('button', { name: 'Ver operaciones' }));
    const dialog = screen.getByRole('dialog', { name: 'Operaciones por revisar' });
    const items = await within(dialog).findAllByRole('listitem');
    expect(items.map(partsOf)).toEqual([
      ['Venta', '9/3/2026, 11:30:00 p. m.', 'Total $ 37.500', 'Motivo: El producto ya no existe.'],
      ['Abono de cartera', '9/3/2026, 9:05:09 a. m.', 'Valor $ 50.000', 'Motivo: Saldo insuficiente.'],
    ]);
    expect(within(dialog).getByText(/no se enviaron al servidor\. Vuelve a registrarlas o repórtalas/)).toBeTruthy();
    expect(within(dialog).queryByText(/chocó|chocaron/)).toBeNull();

    await user.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Ver operaciones' }));
  });

  it.each([
    [3, '1 operación más chocó con cambios de otro equipo.'],
    [5, '3 operaciones más chocaron con cambios de otro equipo.'],
  ])('with %i conflicts in the outbox, counts those the list does not hold', async (conflictCount, line) => {
    installDesktopWithLog();
    const user = userEvent.setup();
    render(<SyncIndicator snapshot={toReview(conflictCount)} />);
    await user.click(screen.getByRole('button', { name: 'Ver operaciones' }));
    expect(await screen.findByText(line)).toBeTruthy();
    expect(screen.getAllByRole('listitem')).toHaveLength(2);
  });

  it.each([
    ['in a browser, which keeps no outbox', false, toReview(2)],
    ['with nothing to review', true, { conflictCount: 0, errorCount: 0, pendingCount: 4, phase: 'offline', tenantId: 't1' } as SyncSnapshot],
  ])('offers no list %s', (_case, desktop, snapshot) => {
    if (desktop) installDesktopWithLog();
    render(<SyncIndicator snapshot={snapshot} />);
    expect(screen.getByRole('status', { name: /^Sincronización:/ })).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Ver operaciones' })).toBeNull();
  });
});
