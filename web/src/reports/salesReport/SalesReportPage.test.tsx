import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import { builtInBrandTheme } from '../../core/theme/builtInBrand';
import type { SalesReportCompanions } from './salesReportCompanions';
import { cancelled, electronic, invoiceReturn, manualReturn, remittance, reportAnswer, tenantId } from './salesReportFixtures.testing';
import type { SalesReportInventory, SalesReportResult, SalesReportSale } from './salesReportRecords';
import { SalesReportPage } from './SalesReportPage';

const server = vi.hoisted(() => ({
  report: (): Promise<SalesReportResult> => Promise.reject(new Error('sin respuesta')),
  inventory: (): Promise<SalesReportInventory> => Promise.reject(new Error('sin respuesta')),
  downloads: [] as { baseName: string; sheets: readonly WorkbookSheet[] }[],
}));

vi.mock('./salesReportApi', () => ({
  getSalesReport: () => server.report(),
  getSalesReportInventory: () => server.inventory(),
}));
vi.mock('../../core/api/bootstrapCaches', () => ({
  loadCommercialBootstrap: () =>
    Promise.resolve({
      branches: [
        { id: 'branch-centro', name: 'Centro' },
        { id: 'branch-norte', name: 'Norte' },
      ],
      sellers: [],
      paymentMethods: [],
      customers: [],
      billingProfile: {},
      repeatedProductLineBehavior: 'merge',
    }),
}));
vi.mock('../../core/spreadsheet/xlsxWriter', () => ({
  downloadXlsxWorkbook: (baseName: string, sheets: readonly WorkbookSheet[]) => server.downloads.push({ baseName, sheets }),
}));

const stock: SalesReportInventory = {
  products: [
    { id: 'hammer', name: 'Martillo', reference: 'MAR-1', stock: 0, lowStockThreshold: 2 },
    { id: 'tape', name: 'Cinta', reference: '', stock: 1, lowStockThreshold: 4 },
    { id: 'drill', name: 'Taladro', reference: 'TAL-1', stock: 9, lowStockThreshold: 2 },
  ],
};

const companions: SalesReportCompanions<SalesReportSale> = {
  SaleDetailDialog: ({ sale, onClose }) => (
    <div role="dialog" aria-label={sale.number}>
      <button type="button" onClick={onClose}>
        Cerrar
      </button>
    </div>
  ),
  listPriceLists: () => Promise.resolve([{ id: 'list-detal', name: 'Detal' }]),
};

// jsdom lays nothing out: give the list's scrolling box the height a browser would.
let clientHeight: PropertyDescriptor | undefined;
beforeAll(() => {
  clientHeight = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'clientHeight');
  Object.defineProperty(HTMLElement.prototype, 'clientHeight', { configurable: true, get: () => 600 });
});
afterAll(() => {
  if (clientHeight) Object.defineProperty(HTMLElement.prototype, 'clientHeight', clientHeight);
});

beforeEach(() => {
  // Only the clock is fake: March 31 in Bogota, so the fixture's period ends today.
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2026-03-31T17:00:00Z'));
  server.report = () => Promise.resolve(reportAnswer());
  server.inventory = () => Promise.resolve(stock);
  server.downloads.length = 0;
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

async function openMarch(isDirection = true) {
  const user = userEvent.setup();
  render(<SalesReportPage branding={builtInBrandTheme} isActive isDirection={isDirection} tenantId={tenantId} companions={companions} />);
  await user.click(screen.getByRole('button', { name: 'Otras fechas' }));
  fireEvent.change(screen.getByLabelText('Desde'), { target: { value: '2026-03-01' } });
  await screen.findByText('2 tickets · 4,5 unidades');
  return user;
}

function kpi(label: string): string | null {
  return within(screen.getByTestId('sales-kpis')).queryByText(label)?.nextElementSibling?.textContent ?? null;
}

function listedDocuments(): string[] {
  return [...screen.getByTestId('sales-list-panel').querySelectorAll('[data-row-kind] > :first-child')].map((cell) => cell.textContent ?? '');
}

describe('SalesReportPage', () => {
  it('shows the owner the net figures with costs and the documents newest first, the voided one marked', async () => {
    await openMarch();
    expect(screen.getByTestId('sales-kpis').dataset.costsVisible).toBe('true');
    expect([kpi('Ventas netas'), kpi('Costo'), kpi('Utilidad bruta'), kpi('Margen bruto'), kpi('Tickets generados'), kpi('Ticket promedio'), kpi('Unidades vendidas')]).toEqual([
      '$\u00a060.700',
      '$\u00a035.000',
      '$\u00a020.000',
      '36%',
      '2',
      '$\u00a066.050',
      '4,5',
    ]);
    // R-2 (Mar 20), NC-2 (Mar 31), DV-1's note NC-1 (Mar 10), FE-1 (Mar 6), R-1 (Mar 5).
    expect(listedDocuments()).toEqual(['NC-2', 'R-2', 'NC-1', 'FE-1', 'R-1']);
    const voided = screen.getByTestId('sales-list-panel').querySelector('[data-cancelled]');
    expect(voided?.textContent).toContain('ANULADA · excluida de totales');
    expect(screen.getByRole('columnheader', { name: 'Utilidad' })).toBeTruthy();
  });

  it('shows an operator no cost figure anywhere, even when the server sent costs', async () => {
    await openMarch(false);
    expect(screen.getByTestId('sales-kpis').dataset.costsVisible).toBe('false');
    expect([kpi('Costo'), kpi('Utilidad bruta'), kpi('Margen bruto')]).toEqual([null, null, null]);
    expect(screen.queryByRole('columnheader', { name: 'Utilidad' })).toBeNull();
    await userEvent.setup().click(screen.getByRole('button', { name: 'Descargar Excel' }));
    const [summary] = server.downloads[0].sheets;
    expect(summary.rows[4]).not.toContain('Costo');
  });

  it('narrows the list and the figures by operator and by search without asking the server again', async () => {
    const report = vi.fn(() => Promise.resolve(reportAnswer()));
    server.report = report;
    const user = await openMarch();
    const requests = report.mock.calls.length;

    await user.selectOptions(screen.getByLabelText('Operador'), 'Luis');
    expect(listedDocuments()).toEqual(['NC-1', 'FE-1']);
    expect(kpi('Ventas netas')).toBe('$\u00a071.400');

    await user.selectOptions(screen.getByLabelText('Operador'), '');
    await user.type(screen.getByPlaceholderText('Busca por factura, nota crédito, cliente, cédula o NIT'), 'nc-2');
    expect(listedDocuments()).toEqual(['NC-2']);
    expect(kpi('Ventas netas')).toBe('$\u00a0-35.700');
    expect(screen.getByText('0 tickets · 0 unidades')).toBeTruthy();
    expect(report).toHaveBeenCalledTimes(requests);
  });

  it('marks the figures that count returns "No disponible" and blocks the download while returns are missing', async () => {
    server.report = () => Promise.resolve(reportAnswer({ returnsAvailable: false }));
    await openMarch();
    expect(screen.getByText(/^Las ventas cargaron, pero las devoluciones no están disponibles\./)).toBeTruthy();
    expect([kpi('Ventas netas'), kpi('Utilidad bruta'), kpi('Margen bruto'), kpi('Tickets generados')]).toEqual(['No disponible', 'No disponible', 'No disponible', '2']);
    expect((screen.getByRole('button', { name: 'Descargar Excel' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('downloads the period as shown: its name, and a "Total" row equal to the cards', async () => {
    const user = await openMarch();
    await user.selectOptions(screen.getByLabelText('Sucursal'), 'branch-centro');
    await screen.findByText('2 tickets · 4,5 unidades');
    await user.click(screen.getByRole('button', { name: 'Descargar Excel' }));
    const [{ baseName, sheets }] = server.downloads;
    expect(baseName).toBe('reporte-ventas-2026-03-01-2026-03-31');
    expect(sheets.map((sheet) => sheet.name)).toEqual(['Resumen', 'Remisiones', 'Facturas electrónicas', 'Devoluciones', 'Productos vendidos']);
    const total = sheets[0].rows.find((row) => row[0] === 'Total');
    // The branch filter leaves the manual return of Norte out: 132,100 − 35,700.
    expect(total?.slice(1, 3)).toEqual([2, 4.5]);
    expect(total?.[9]).toBe(96_400);
    expect(kpi('Ventas netas')).toBe('$\u00a096.400');
  });

  it('opens the detail of a sale and closes it', async () => {
    const user = await openMarch();
    await user.click(screen.getByRole('button', { name: 'Ver detalle de FE-1' }));
    const dialog = screen.getByRole('dialog', { name: 'FE-1' });
    await user.click(within(dialog).getByRole('button', { name: 'Cerrar' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('ranks the products against current stock and lists the alerts, out of stock first', async () => {
    const user = await openMarch();
    const insights = screen.getByTestId('sales-insights');
    const rows = within(insights).getAllByRole('row').slice(1).map((row) => [...row.querySelectorAll('td')].map((cell) => cell.textContent));
    expect(rows).toEqual([
      ['Martillo', '2', '$\u00a019.000', '0'],
      ['Cinta', '1,5', '$\u00a06.000', '1'],
      ['Taladro', '1', '$\u00a0107.100', '9'],
    ]);
    expect(within(insights).getByText('1 producto agotado · 1 por debajo del stock mínimo')).toBeTruthy();
    const alerts = [...insights.querySelectorAll('li[data-status]')].map((item) => item.getAttribute('data-status'));
    expect(alerts).toEqual(['out', 'low']);
    await user.click(within(insights).getAllByRole('button', { name: 'Ver detalle' })[1]);
    expect(within(insights).getByRole('region', { name: 'Detalle de Cinta' }).textContent).toContain('Referencia: No registrada · Stock actual: 1 · Mínimo: 4');
  });

  it('shows a failed stock read and recovers with "Reintentar inventario"', async () => {
    server.inventory = () => Promise.reject(new Error('Sin conexión con el servidor.'));
    const user = await openMarch();
    await screen.findByText('Inventario actual no disponible: Sin conexión con el servidor.');
    expect(within(screen.getByTestId('sales-insights')).getAllByText('No disponible')).toHaveLength(3);
    server.inventory = () => Promise.resolve(stock);
    await user.click(screen.getByRole('button', { name: 'Reintentar inventario' }));
    await screen.findByText('Próximos a vencer: no disponible. Las fechas de entradas no permiten confirmar existencias actuales por lote.');
  });

  it('shows an answer holding another business\'s record as a failure with an empty list', async () => {
    server.report = () => Promise.resolve(reportAnswer({ sales: [remittance, { ...electronic, tenantId: 'tenant-2' }, cancelled], returns: [invoiceReturn, manualReturn] }));
    render(<SalesReportPage branding={builtInBrandTheme} isActive isDirection tenantId={tenantId} companions={companions} />);
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos verificar los datos de este negocio.');
    expect(screen.getByText('Reporte no disponible')).toBeTruthy();
    expect(kpi('Ventas netas')).toBe('No disponible');
    expect(listedDocuments()).toEqual([]);
    await act(async () => undefined);
  });
});
