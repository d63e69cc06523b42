import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCustomerAdvanceBalance } from '../../cash';
import { createSale } from '../../core/offline/offlineWrites';
import { builtInBrandTheme } from '../../core/theme/builtInBrand';
import { billingProfileDefaults, defaultCreditSettings } from '../../settings';
import { listCustomerCreditNotes } from '../returns/returnsApi';
import { cartLine, gaseosa } from '../logic/saleFixtures.testing';
import type { Customer } from '../records/customer';
import { InvoiceValidationDialog, type InvoiceValidationDialogProps } from './InvoiceValidationDialog';

vi.mock('../../core/offline/offlineWrites', () => ({ createSale: vi.fn() }));
vi.mock('../returns/returnsApi', () => ({ listCustomerCreditNotes: vi.fn() }));
vi.mock('../../cash', async (importOriginal) => ({ ...(await importOriginal<typeof import('../../cash')>()), loadCustomerAdvanceBalance: vi.fn() }));

const lucia = { id: 'customer-lucia', name: 'Lucía Restrepo', documentNumber: '1020304050' } as Customer;

function renderDialog(props: Partial<InvoiceValidationDialogProps> = {}) {
  const all: InvoiceValidationDialogProps = {
    billingProfile: billingProfileDefaults,
    branchId: 'branch-centro',
    branchName: 'Sede Centro',
    branding: builtInBrandTheme,
    creditSettings: defaultCreditSettings,
    customer: lucia,
    invoiceType: 'remittance',
    lines: [cartLine(gaseosa, 2)],
    locationId: 'bodega-principal',
    locationName: 'Bodega Principal',
    paymentMethods: [
      { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
      { id: 'pm-anticipo', name: 'Anticipo' },
    ],
    priceListId: 'list-general',
    priceListName: 'General',
    sellerId: 'seller-1',
    sellerName: 'Camila',
    tenantId: 'tenant-demo',
    onClose: vi.fn(),
    onSaved: vi.fn(),
    ...props,
  };
  render(<InvoiceValidationDialog {...all} />);
  return all;
}

const saveButton = () => screen.getByRole('button', { name: /Guardar venta y preparar · F2|Guardando venta…/ });

beforeEach(() => {
  vi.mocked(createSale).mockReset();
  vi.mocked(listCustomerCreditNotes).mockResolvedValue({ creditNotes: [] });
  vi.mocked(loadCustomerAdvanceBalance).mockResolvedValue({ balanceCop: 30_000 } as never);
});

describe('the validation dialog keys', () => {
  it('ignores a held F2 and Escape while the save runs, and queues a sale once', async () => {
    let answer!: (value: unknown) => void;
    vi.mocked(createSale).mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const props = renderDialog();
    fireEvent.keyDown(window, { key: 'F2', repeat: true });
    expect(createSale).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: 'F2' });
    expect(createSale).toHaveBeenCalledTimes(1);
    expect(saveButton().textContent).toBe('Guardando venta…');
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(props.onClose).not.toHaveBeenCalled();
    await act(async () => answer({ offlineQueued: true, operationId: 'op-1' }));
    // A queued sale is queued once: another F2 only shows the notice again.
    expect(screen.getByRole('status').textContent).toMatch(/^Venta guardada en este equipo\./);
    fireEvent.keyDown(window, { key: 'F2' });
    expect(createSale).toHaveBeenCalledTimes(1);
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(props.onClose).toHaveBeenCalledTimes(1);
  });
});

describe('what the customer can pay with', () => {
  it('offers no advance when its balance cannot be read, as offline', async () => {
    vi.mocked(loadCustomerAdvanceBalance).mockRejectedValue(new Error('sin conexión'));
    vi.mocked(listCustomerCreditNotes).mockRejectedValue(new Error('sin conexión'));
    renderDialog();
    await act(async () => fireEvent.click(screen.getByRole('radio', { name: 'Combinar pagos' })));
    const split = screen.getByRole('region', { name: 'Pagos combinados' });
    fireEvent.change(within(split).getByLabelText('Medio de pago 1'), { target: { value: 'pm-anticipo' } });
    // The balance read as 0: the line can hold nothing and the sale cannot be saved.
    expect(within(split).getByText('Disponible: $ 0. Puedes usar una parte y guardar el resto.')).toBeTruthy();
    expect(within(split).getByLabelText('Valor del pago 1')).toHaveProperty('value', '');
    expect(saveButton()).toHaveProperty('disabled', true);
  });
});
