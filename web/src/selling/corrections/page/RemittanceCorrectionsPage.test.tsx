import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import type { CommercialBootstrap, InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import { builtInBrandTheme } from '../../../core/theme/builtInBrand';
import { getSale } from '../../api/getSale';
import type { Sale } from '../../records/sale';
import { listSales } from '../../returns/returnsApi';
import type { CorrectionContext, SaleCancellationEntry } from '../api/correctionRecords';
import { listSaleCorrections } from '../api/correctionsApi';
import { getInternalVoidPreview, listSaleCancellations, voidSaleInternally } from '../api/internalVoidApi';
import { RemittanceCorrectionsPage } from './RemittanceCorrectionsPage';

// Every read and write is faked. The editor is its own component with its own tests: here it only
// reports a saved sale, as the real one does once the server answers.
vi.mock('../../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn(), loadInventoryBootstrap: vi.fn() }));
vi.mock('../../returns/returnsApi', () => ({ listSales: vi.fn() }));
vi.mock('../../api/getSale', () => ({ getSale: vi.fn() }));
vi.mock('../api/correctionsApi', () => ({ listSaleCorrections: vi.fn() }));
vi.mock('../api/internalVoidApi', async (importActual) => ({
  ...(await importActual<typeof import('../api/internalVoidApi')>()),
  listSaleCancellations: vi.fn(),
  getInternalVoidPreview: vi.fn(),
  voidSaleInternally: vi.fn(),
}));
const editorSaves = vi.hoisted(() => ({ next: null as unknown }));
vi.mock('../editor/CorrectionEditor', () => ({
  CorrectionEditor: ({ sale, corrections, onSaved }: { sale: Sale; corrections: unknown[]; onSaved(sale: Sale): void }) => (
    <section aria-label={`Editar remisión ${sale.number}`}>
      <span>{`${corrections.length} correcciones`}</span>
      <button type="button" onClick={() => onSaved(editorSaves.next as Sale)}>
        Guardar en el editor
      </button>
    </section>
  ),
}));
vi.mock('../../documents/SavedSaleDocumentDialog', () => ({
  SavedSaleDocumentDialog: ({ sale, onClose }: { sale: Sale; onClose(): void }) => (
    <div role="dialog" aria-label="Documento guardado">
      {sale.number}
      <button type="button" onClick={onClose}>
        Cerrar documento
      </button>
    </div>
  ),
}));

function saleOf(number: string, customerName: string, extra: Partial<Sale> = {}): Sale {
  return {
    id: `sale-${number.toLowerCase()}`,
    number,
    customerId: `customer-${customerName}`,
    customerName,
    documentType: 'remittance',
    status: 'completed',
    totalCop: 11_900,
    locationName: 'Bodega principal',
    lines: [],
    payments: [],
    ...extra,
  } as Sale;
}

const direct = saleOf('REM-000110', 'Marta Salazar');
const replaceable = saleOf('REM-000111', 'Andrés Mejía', { totalCop: 70_000 });
const protectedSale = saleOf('REM-000112', 'Lucía Restrepo');
const electronic = saleOf('FE-000045', 'Lucía Restrepo', { documentType: 'electronic' });
const voided = saleOf('REM-000102', 'Andrés Mejía', { status: 'cancelled', totalCop: 5_000 });
const historical = saleOf('REM-000101', 'Marta Salazar');
const seeded = [direct, replaceable, protectedSale, electronic, voided, historical];
const byId = new Map(seeded.map((sale) => [sale.id, sale]));

const cancellations: SaleCancellationEntry[] = [
  {
    sale_id: voided.id,
    internal_note: 'Cliente desistió de la compra antes de recibir.',
    created_at: '2026-12-10T15:30:00.000Z',
    created_by: 'Ana Gómez',
    refund_methods: [{ method: 'Efectivo', amountCop: 5_000, reference: '' }],
  },
  {
    sale_id: historical.id,
    internal_note: 'Anulada en el sistema anterior con nota crédito.',
    refund_methods: [{ method: 'Nota crédito interna', amountCop: 18_000, reference: 'NC-000001' }],
  },
];
const contexts: Record<string, CorrectionContext> = {
  [direct.id]: { mode: 'direct' },
  [replaceable.id]: { mode: 'replacement', refundableCop: 70_000, creditNoteAllowed: true },
  [protectedSale.id]: { mode: 'protected', reason: 'Esta remisión tiene devoluciones registradas.' },
};
const commercial = {
  paymentMethods: [{ id: 'pm-cash', name: 'Efectivo', isDefault: true }],
  customers: [],
  billingProfile: {},
} as unknown as CommercialBootstrap;
const inventory = { products: [], groups: [], locations: [], priceLists: [], costsVisible: true } as InventoryBootstrap;

const onOpenReturns = vi.fn();

beforeEach(() => {
  vi.mocked(loadCommercialBootstrap).mockReset().mockResolvedValue(commercial);
  vi.mocked(loadInventoryBootstrap).mockReset().mockResolvedValue(inventory);
  vi.mocked(listSales).mockReset().mockImplementation(async (_tenant, filters) => ({
    sales: filters.number === undefined ? seeded : seeded.filter((sale) => sale.number === filters.number),
  }));
  vi.mocked(getSale).mockReset().mockImplementation(async (saleId) => ({ sale: byId.get(saleId)! }));
  vi.mocked(listSaleCorrections).mockReset().mockImplementation(async (saleId) => ({ corrections: [], context: contexts[saleId] ?? { mode: 'protected' } }));
  vi.mocked(listSaleCancellations).mockReset().mockResolvedValue({ cancellations });
  vi.mocked(getInternalVoidPreview).mockReset().mockResolvedValue({ preview: { refundableCop: 0, creditNoteAllowed: true, advanceRestoredCop: 0 } });
  vi.mocked(voidSaleInternally).mockReset();
  onOpenReturns.mockReset();
});

function renderPage(isActive = true) {
  return render(<RemittanceCorrectionsPage isActive={isActive} tenantId="tenant-demo" branding={builtInBrandTheme} onOpenReturns={onOpenReturns} />);
}

const saleButton = (number: string) => screen.getByRole('button', { name: new RegExp(`^${number}`) });

async function openFromList(user: ReturnType<typeof userEvent.setup>, number: string) {
  await user.click(await screen.findByRole('button', { name: new RegExp(`^${number}`) }));
  await screen.findByRole('button', { name: '← Elegir otra factura' });
}

const actionButtons = () => screen.queryByRole('group', { name: 'Acción sobre factura' });

describe('RemittanceCorrectionsPage loading and search', () => {
  it('loads its four reads at each activation until one load succeeds', async () => {
    vi.mocked(listSaleCancellations).mockRejectedValueOnce(new Error('Sin conexión con el servidor.'));
    const view = renderPage(false);
    expect(listSales).not.toHaveBeenCalled();
    view.rerender(<RemittanceCorrectionsPage isActive tenantId="tenant-demo" branding={builtInBrandTheme} onOpenReturns={onOpenReturns} />);
    expect((await screen.findByRole('alert')).textContent).toBe('Sin conexión con el servidor.');
    expect(listSales).toHaveBeenCalledWith('tenant-demo', { limit: 500 });

    view.rerender(<RemittanceCorrectionsPage isActive={false} tenantId="tenant-demo" branding={builtInBrandTheme} onOpenReturns={onOpenReturns} />);
    view.rerender(<RemittanceCorrectionsPage isActive tenantId="tenant-demo" branding={builtInBrandTheme} onOpenReturns={onOpenReturns} />);
    await screen.findByRole('button', { name: /^REM-000110/ });
    expect(screen.queryByRole('alert')).toBeNull();
    view.rerender(<RemittanceCorrectionsPage isActive={false} tenantId="tenant-demo" branding={builtInBrandTheme} onOpenReturns={onOpenReturns} />);
    view.rerender(<RemittanceCorrectionsPage isActive tenantId="tenant-demo" branding={builtInBrandTheme} onOpenReturns={onOpenReturns} />);
    expect(listSaleCancellations).toHaveBeenCalledTimes(2);
    expect(loadInventoryBootstrap).toHaveBeenCalledTimes(2);
  });

  it('lists at most 30 sales, filtered by number and customer as typed', async () => {
    const user = userEvent.setup();
    const many = Array.from({ length: 40 }, (_, index) => saleOf(`REM-${String(index + 200).padStart(6, '0')}`, 'Cliente de prueba'));
    vi.mocked(listSales).mockResolvedValue({ sales: [electronic, ...many] });
    renderPage();
    const list = (await screen.findByRole('button', { name: /^FE-000045/ })).closest('ul')!;
    expect(within(list).getAllByRole('button')).toHaveLength(30);
    expect(saleButton('FE-000045').textContent).toBe('FE-000045Lucía Restrepo · Electrónica$\u00a011.900');
    await user.type(screen.getByLabelText('Número de factura o remisión'), 'fe-000045 lucía');
    expect(within(list).getAllByRole('button').map((button) => button.textContent)).toEqual(['FE-000045Lucía Restrepo · Electrónica$\u00a011.900']);
  });

  it('trims the number searched, says when nothing matches and opens the first match', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByRole('button', { name: /^REM-000110/ });
    const field = screen.getByLabelText('Número de factura o remisión');
    await user.type(field, '  REM-999999 {Enter}');
    expect(listSales).toHaveBeenLastCalledWith('tenant-demo', { number: 'REM-999999', limit: 1 });
    expect((await screen.findByRole('alert')).textContent).toBe('No encontramos ese número. Revisa el consecutivo completo.');
    await user.clear(field);
    saleButton('REM-000111');

    await user.type(field, 'REM-000110');
    await user.click(screen.getByRole('button', { name: 'Buscar' }));
    await screen.findByRole('region', { name: 'Editar remisión REM-000110' });
    screen.getByText('REM-000110 · Marta Salazar');
    expect(screen.getByRole('button', { name: 'Modificar' }).getAttribute('aria-pressed')).toBe('true');
    expect(screen.queryByRole('alert')).toBeNull();

    await user.click(screen.getByRole('button', { name: '← Elegir otra factura' }));
    expect((screen.getByLabelText('Número de factura o remisión') as HTMLInputElement).value).toBe('REM-000110');
  });
});

describe('RemittanceCorrectionsPage documents that offer no change', () => {
  it('explains an electronic invoice under either action and leads to the returns task', async () => {
    const user = userEvent.setup();
    renderPage();
    await openFromList(user, 'FE-000045');
    expect(listSaleCorrections).not.toHaveBeenCalled();
    for (const action of ['Modificar', 'Anular factura']) {
      await user.click(screen.getByRole('button', { name: action }));
      screen.getByRole('region', { name: 'Factura electrónica sin edición directa' });
      expect(screen.queryByRole('region', { name: 'Anular factura' })).toBeNull();
    }
    await user.click(screen.getByRole('button', { name: 'Ir al procedimiento de nota crédito' }));
    expect(onOpenReturns).toHaveBeenCalledTimes(1);
  });

  it('shows a protected remittance its reason under "Modificar" and still the void under "Anular factura"', async () => {
    const user = userEvent.setup();
    renderPage();
    await openFromList(user, 'REM-000112');
    const panel = screen.getByRole('region', { name: 'Corrección protegida' });
    within(panel).getByText('Esta remisión tiene devoluciones registradas.');
    await user.click(within(panel).getByRole('button', { name: 'Ir a devoluciones / ajuste fiscal' }));
    expect(onOpenReturns).toHaveBeenCalledTimes(1);
    await user.click(screen.getByRole('button', { name: 'Anular factura' }));
    await screen.findByRole('heading', { name: 'Anular REM-000112' });
    expect(screen.queryByRole('region', { name: 'Corrección protegida' })).toBeNull();
  });

  it.each([
    {
      name: 'a voided remittance shows its record',
      number: 'REM-000102',
      status: 'ANULADA',
      lines: ['Anulada el 10/12/2026, 10:30 a. m. · Responsable: Ana Gómez', 'Cliente desistió de la compra antes de recibir.', 'Devolución: Efectivo · $\u00a05.000'],
    },
    {
      name: 'a historical record of a sale not cancelled reads as such',
      number: 'REM-000101',
      status: 'Anulada con nota crédito (histórico)',
      lines: ['Anulación histórica con nota crédito', 'Devolución: Nota crédito interna · $\u00a018.000 · NC-000001'],
    },
  ])('$name, with no action offered', async ({ number, status, lines }) => {
    const user = userEvent.setup();
    renderPage();
    await openFromList(user, number);
    expect(actionButtons()).toBeNull();
    screen.getByText(status, { selector: 'div > strong' });
    const panel = screen.getByRole('region', { name: 'Factura anulada' });
    for (const line of lines) within(panel).getByText(line.replace(/\s/g, ' '), { normalizer: (text) => text.replace(/\s+/g, ' ').trim() });
    within(panel).getByText('El original se conserva; no puede volver a modificarse ni anularse.');
    expect(screen.queryByRole('region', { name: /^Editar remisión/ })).toBeNull();
  });
});

describe('RemittanceCorrectionsPage after a save', () => {
  it('after a replacement reads the former number ANULADA and never offers it a change again', async () => {
    const user = userEvent.setup();
    const replacement = saleOf('REM-000113', 'Andrés Mejía', { totalCop: 70_000 });
    editorSaves.next = replacement;
    renderPage();
    await openFromList(user, 'REM-000111');
    await user.click(screen.getByRole('button', { name: 'Guardar en el editor' }));

    expect(screen.getByRole('status').textContent).toBe('REM-000111 se conserva ANULADA. Reemplazo REM-000113 guardado; cierres anteriores intactos.');
    expect(screen.getByRole('dialog', { name: 'Documento guardado' }).textContent).toContain('REM-000113');
    expect(listSaleCorrections).toHaveBeenLastCalledWith(replacement.id, 'tenant-demo');
    screen.getByText('REM-000113 · Andrés Mejía');
    await user.click(screen.getByRole('button', { name: 'Cerrar documento' }));
    expect(screen.queryByRole('dialog')).toBeNull();

    await user.click(screen.getByRole('button', { name: '← Elegir otra factura' }));
    const entries = screen.getAllByRole('button', { name: /^(REM|FE)-/ });
    expect(entries[0].textContent).toMatch(/^REM-000113/);
    // The server keeps the original voided, without a void record of its own.
    byId.set(replaceable.id, { ...replaceable, status: 'cancelled' });
    try {
      await openFromList(user, 'REM-000111');
      expect(actionButtons()).toBeNull();
      screen.getByText('ANULADA', { selector: 'div > strong' });
      const panel = screen.getByRole('region', { name: 'Factura anulada' });
      expect(within(panel).queryByText(/Anulada el/)).toBeNull();
      expect(screen.queryByRole('region', { name: /^Editar remisión/ })).toBeNull();
      await user.click(screen.getByRole('button', { name: 'Ver / imprimir factura' }));
      screen.getByRole('dialog', { name: 'Documento guardado' });
    } finally {
      byId.set(replaceable.id, replaceable);
    }
  });

  it('after a correction in place rebuilds the editor with the new history, or says the history did not reload', async () => {
    const user = userEvent.setup();
    editorSaves.next = { ...direct, totalCop: 23_800 };
    renderPage();
    await openFromList(user, 'REM-000110');
    const revision = { id: 'correction-1', revision: 1, correctedAt: '2026-12-16T15:00:00.000Z', internalNote: 'Faltaba una camiseta' };
    vi.mocked(listSaleCorrections).mockResolvedValueOnce({ corrections: [revision], context: { mode: 'direct' } });
    await user.click(screen.getByRole('button', { name: 'Guardar en el editor' }));
    expect(screen.getByRole('status').textContent).toBe('Remisión REM-000110 actualizada. Inventario y total quedaron conciliados.');
    await screen.findByText('1 correcciones');
    await user.click(screen.getByRole('button', { name: 'Cerrar documento' }));

    vi.mocked(listSaleCorrections).mockRejectedValueOnce(new Error('Sin conexión con el servidor.'));
    await user.click(screen.getByRole('button', { name: 'Guardar en el editor' }));
    expect((await screen.findByRole('alert')).textContent).toBe('El cambio se guardó, pero no pudimos recargar el historial. Vuelve a abrir la remisión.');
    screen.getByText('Remisión REM-000110 actualizada. Inventario y total quedaron conciliados.');
  });

  it('after a void shows the record, the success text and the status without reloading', async () => {
    const user = userEvent.setup();
    let answer!: (value: Awaited<ReturnType<typeof voidSaleInternally>>) => void;
    vi.mocked(voidSaleInternally).mockReturnValue(new Promise((resolve) => (answer = resolve)));
    renderPage();
    await openFromList(user, 'REM-000110');
    await user.click(screen.getByRole('button', { name: 'Anular factura' }));
    await user.type(await screen.findByLabelText('Nota interna obligatoria'), 'Cliente desistió');
    await user.click(screen.getByRole('checkbox'));
    await user.click(screen.getByRole('button', { name: 'Confirmar anulación' }));

    // While the void runs the document cannot be left, viewed or switched.
    for (const name of ['← Elegir otra factura', 'Ver / imprimir factura', 'Modificar', 'Anular factura']) {
      expect(screen.getByRole('button', { name })).toHaveProperty('disabled', true);
    }
    answer({
      cancellation: {
        number: 'REM-000110',
        creditNoteNumber: 'NC-000010',
        creditNoteCop: 11_900,
        internalNote: 'Cliente desistió',
        createdAt: '2026-12-16T16:00:00.000Z',
        createdBy: 'Dueña Demo',
        refundMethods: [{ method: 'Nota crédito interna', amountCop: 11_900, reference: '' }],
      },
    });
    const panel = await screen.findByRole('region', { name: 'Factura anulada' });
    expect(screen.getByRole('status').textContent).toBe('REM-000110 ANULADA. Saldo a favor NC-000010. El original y el historial se conservan.');
    within(panel).getByText('Cliente desistió');
    within(panel).getByText('Devolución: Nota crédito interna · $ 11.900');
    expect(actionButtons()).toBeNull();
    screen.getByText('ANULADA', { selector: 'div > strong' });
    expect(screen.getByRole('button', { name: '← Elegir otra factura' })).toHaveProperty('disabled', false);
  });
});
