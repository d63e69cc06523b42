import { cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import { AdvanceHistory } from './AdvanceHistory';
import { ledgerRow, setFakeHostedAdvances } from './fakeHostedAdvances.testing';

vi.mock('../../core/api/hostedClient', () => import('./fakeHostedAdvances.testing'));
vi.mock('../../core/spreadsheet/xlsxWriter', () => ({ downloadXlsxWorkbook: vi.fn() }));
vi.mock('../../core/dates/bogotaDate', () => ({ bogotaDate: () => '2026-03-10' }));

afterEach(cleanup);

// Lucía received 50,000 on the 5th and 30,000 on the 9th; a sale used 60,000 and 5,000 went back.
const ledger = () => [
  ledgerRow('r-1', { amount_cop: 50_000, number: 'ANT-000001', effective_on: '2026-03-05', created_at: '2026-03-05T15:00:00Z', reference: 'TRF-88231' }),
  ledgerRow('r-2', { amount_cop: 30_000, number: 'ANT-000002', effective_on: '2026-03-09', created_at: '2026-03-10T15:00:00Z' }),
  ledgerRow('u-1', { kind: 'applied', amount_cop: 60_000, effective_on: '2026-03-10', created_at: '2026-03-10T16:00:00Z', sale_number: 'REM-000095' }),
  ledgerRow('f-1', { kind: 'refunded', amount_cop: 5_000, effective_on: '2026-03-10', created_at: '2026-03-10T17:00:00Z', payment_method_name: 'Nequi' }),
];

const rows = (region: HTMLElement) => within(region).queryAllByRole('button', { expanded: false }).concat(within(region).queryAllByRole('button', { expanded: true }));

describe('AdvanceHistory', () => {
  it('lists one customer\'s receipts newest first and opens one detail at a time', async () => {
    setFakeHostedAdvances(ledger());
    const user = userEvent.setup();
    render(<AdvanceHistory tenantId="tenant-demo" customerId="cust-lucia" />);
    const region = screen.getByRole('region', { name: 'Anticipos del cliente' });
    await waitFor(() => expect(rows(region)).toHaveLength(2));
    const [newest, oldest] = rows(region);
    expect(newest.textContent).toContain('ANT-000002');
    expect(newest.textContent).not.toContain('Lucía Restrepo');

    await user.click(oldest);
    expect(region.textContent).toContain('Referencia: TRF-88231 · Devuelto: $\u00a00');
    expect(region.textContent).toContain('2026-03-10 · Aplicado a REM-000095 · $\u00a050.000');
    await user.click(newest);
    expect(oldest.getAttribute('aria-expanded')).toBe('false');
    expect(region.textContent).toContain('Referencia: Sin referencia (opcional) · Devuelto: $\u00a05.000');
    expect(region.textContent).toContain('2026-03-10 · Devuelto por Nequi · $\u00a05.000');
    expect(region.textContent).toContain('Recibido$\u00a080.000');
  });

  it('queries the tenant by received date, keeps the results on a reversed range, and downloads the range', async () => {
    setFakeHostedAdvances(ledger());
    const user = userEvent.setup();
    render(<AdvanceHistory tenantId="tenant-demo" />);
    const region = screen.getByRole('region', { name: 'Historial de anticipos' });
    await waitFor(() => expect(region.textContent).toContain('0 anticipos · 2026-03-10 a 2026-03-10'));

    await user.clear(screen.getByLabelText('Recibidos desde'));
    await user.type(screen.getByLabelText('Recibidos desde'), '01/03/2026');
    await user.click(screen.getByRole('button', { name: 'Consultar' }));
    await waitFor(() => expect(rows(region)).toHaveLength(2));
    expect(rows(region)[0].textContent).toContain('Lucía Restrepo · 43123456');

    await user.clear(screen.getByLabelText('Hasta'));
    await user.type(screen.getByLabelText('Hasta'), '2026-02-28');
    await user.click(screen.getByRole('button', { name: 'Consultar' }));
    expect(screen.getByRole('alert').textContent).toBe('Selecciona un rango de fechas válido.');
    expect(rows(region)).toHaveLength(2);

    await user.click(screen.getByRole('button', { name: 'Descargar Excel' }));
    const [name, sheets] = vi.mocked(downloadXlsxWorkbook).mock.calls[0];
    expect(name).toBe('anticipos-2026-03-01-a-2026-03-10');
    expect(sheets[0].rows.slice(7).map((row) => row[0])).toEqual(['ANT-000001', 'ANT-000002']);
    expect(region.textContent).toContain('Excel descargado con todos los resultados del período consultado.');
  });

  it('says the history is not reconciled when more went out than came in, and retries', async () => {
    const advances = setFakeHostedAdvances([ledgerRow('f-1', { kind: 'refunded', amount_cop: 5_000 })])!;
    const user = userEvent.setup();
    render(<AdvanceHistory tenantId="tenant-demo" />);
    expect((await screen.findByRole('alert')).textContent).toBe('El historial de anticipos no está conciliado. Consulta Dirección.');
    expect(screen.getByRole('button', { name: 'Descargar Excel' })).toHaveProperty('disabled', true);
    advances.failingOffset = 0;
    await user.click(screen.getByRole('button', { name: 'Reintentar' }));
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('No pudimos consultar el historial de anticipos. Reintenta.'));
  });
});
