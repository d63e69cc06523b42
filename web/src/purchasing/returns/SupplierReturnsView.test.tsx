import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import type { Purchase } from '../records/purchase';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { savedPurchase } from '../receipt/purchaseFixtures.testing';
import type { CreateSupplierReturnRequest } from './supplierReturnRecords';
import { recordedReturn } from './supplierReturnFixtures.testing';
import { createSupplierReturn, listSupplierReturns } from './supplierReturnsApi';
import { SupplierReturnsView } from './SupplierReturnsView';

vi.mock('./supplierReturnsApi', async (importOriginal) => ({ ...(await importOriginal<object>()), createSupplierReturn: vi.fn(), listSupplierReturns: vi.fn() }));
// The remittance block has its own tests; here it only shows for which purchase it is mounted.
vi.mock('../remittance/WithholdingRemittanceReview', () => ({
  WithholdingRemittanceReview: ({ purchase, isDirection }: { purchase: Purchase; isDirection: boolean }) => (
    <p>{`Revisión ${purchase.number} ${isDirection ? 'Dirección' : 'lectura'}`}</p>
  ),
}));
const create = vi.mocked(createSupplierReturn);
const list = vi.mocked(listSupplierReturns);

const coffeePurchase: Purchase = {
  ...savedPurchase,
  id: 'purchase-cafe',
  number: 'COMP-0004',
  supplierId: 'tostadores',
  lines: [
    { ...savedPurchase.lines[0], id: 'line-1', quantity: 3, returnedQuantity: 1 },
    { ...savedPurchase.lines[1], id: 'line-2', quantity: 2, returnedQuantity: 2 },
  ],
};
const cablePurchase: Purchase = {
  ...savedPurchase,
  id: 'purchase-cable',
  number: 'COMP-0001',
  supplierId: 'electricos',
  supplierName: 'Eléctricos Andes',
  supplierInvoiceNumber: 'EA-0087',
  lines: [{ ...savedPurchase.lines[2], id: 'line-9', productName: 'Cable 12', quantity: 10, returnedQuantity: 0 }],
};
const bootstrap: PurchasingBootstrap = {
  suppliers: [
    { id: 'electricos', name: 'Eléctricos Andes', identificationNumber: '79555444' },
    { id: 'tostadores', name: 'Tostadores del Valle S.A.S.', identificationNumber: '900777222' },
  ],
  products: [],
  locations: [],
  paymentMethods: [],
  recentPurchases: [coffeePurchase, cablePurchase],
};

beforeEach(() => {
  vi.clearAllMocks();
  list.mockResolvedValue([]);
});
afterEach(cleanup);

function renderView() {
  const onReload = vi.fn();
  render(<SupplierReturnsView bootstrap={bootstrap} branding={defaultBrandTheme} isDirection tenantId="tenant-1" tenantName="Café La Esquina" onReload={onReload} />);
  return { onReload, user: userEvent.setup() };
}

const select = (name: string) => screen.getByRole('combobox', { name });
const quantityField = (product: string) => screen.getByRole('spinbutton', { name: `Devolver ${product}` }) as HTMLInputElement;
const submitButton = () => screen.getByRole('button', { name: /Registrar devolución|Guardando devolución/ });
const optionTexts = (name: string) => within(select(name)).getAllByRole('option').map((option) => option.textContent);
const sentRequest = (call: number) => create.mock.calls[call][0] as CreateSupplierReturnRequest;

describe('SupplierReturnsView choices', () => {
  it('narrows the purchases to the chosen supplier and clears what depends on each choice', async () => {
    const { user } = renderView();
    expect(screen.getByText('Resuelve la devolución en tres pasos.')).toBeTruthy();
    expect(optionTexts('Compra original')).toEqual(['Selecciona', 'COMP-0004 · Tostadores del Valle S.A.S. · FV-8812', 'COMP-0001 · Eléctricos Andes · EA-0087']);
    expect(optionTexts('Motivo')).toEqual(['Producto defectuoso', 'Vencido', 'Cantidad incorrecta', 'Producto incorrecto', 'Error de factura', 'Otro']);

    await user.selectOptions(select('Compra original'), 'purchase-cafe');
    expect(screen.getByText('Revisión COMP-0004 Dirección')).toBeTruthy();
    await user.type(quantityField('Café molido 500 g'), '{Backspace}1');
    expect(quantityField('Café molido 500 g').value).toBe('1');

    // Another purchase, then the same one again: the typed quantity is gone.
    await user.selectOptions(select('Compra original'), 'purchase-cable');
    await user.selectOptions(select('Compra original'), 'purchase-cafe');
    expect(quantityField('Café molido 500 g').value).toBe('0');

    await user.selectOptions(select('Proveedor'), 'electricos');
    expect((select('Compra original') as HTMLSelectElement).value).toBe('');
    expect(optionTexts('Compra original')).toEqual(['Selecciona', 'COMP-0001 · Eléctricos Andes · EA-0087']);
    expect(screen.getByText('Resuelve la devolución en tres pasos.')).toBeTruthy();
  });

  it('caps each quantity at bought minus returned and enables the button only with a quantity', async () => {
    const { user } = renderView();
    await user.selectOptions(select('Compra original'), 'purchase-cafe');
    const rows = screen.getAllByRole('row').map((row) => [...row.querySelectorAll('th, td')].slice(0, 3).map((cell) => cell.textContent));
    expect(rows).toEqual([
      ['Producto', 'Comprado', 'Ya devuelto'],
      ['Café molido 500 gCAF-500', '3', '1'],
      ['Azúcar 1 kg', '2', '2'],
    ]);
    expect(submitButton()).toHaveProperty('disabled', true);

    await user.clear(quantityField('Azúcar 1 kg'));
    await user.type(quantityField('Azúcar 1 kg'), '1');
    expect(quantityField('Azúcar 1 kg').value).toBe('0');
    expect(submitButton()).toHaveProperty('disabled', true);

    await user.clear(quantityField('Café molido 500 g'));
    await user.type(quantityField('Café molido 500 g'), '5');
    expect(quantityField('Café molido 500 g').value).toBe('2');
    expect(submitButton()).toHaveProperty('disabled', false);
  });
});

describe('SupplierReturnsView recording', () => {
  async function chooseCoffee(user: ReturnType<typeof userEvent.setup>, quantity = '1.5') {
    await user.selectOptions(select('Compra original'), 'purchase-cafe');
    await user.clear(quantityField('Café molido 500 g'));
    await user.type(quantityField('Café molido 500 g'), quantity);
  }

  it('keeps the key for an unchanged retry, makes a new one for a changed reason, and keeps everything on failure', async () => {
    create.mockRejectedValueOnce(new Error('Sin conexión con el servidor.')).mockRejectedValueOnce(new ApiResponseError(500, '')).mockRejectedValueOnce(new Error('otra'));
    const { user } = renderView();
    await chooseCoffee(user);

    await user.click(submitButton());
    expect((await screen.findByRole('alert')).textContent).toBe('Sin conexión con el servidor.');
    await user.click(submitButton());
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos registrar la devolución.');
    await user.selectOptions(select('Motivo'), 'expired');
    await user.click(submitButton());
    await screen.findByText('otra');

    expect(sentRequest(0)).toMatchObject({ purchaseId: 'purchase-cafe', reason: 'defective', lines: [{ productId: 'p-cafe', purchaseLineId: 'line-1', quantity: 1.5 }] });
    expect(sentRequest(0).returnedAt).toMatch(/^\d{4}-\d{2}-\d{2}$/);
    expect(sentRequest(1).idempotencyKey).toBe(sentRequest(0).idempotencyKey);
    expect(sentRequest(2).reason).toBe('expired');
    expect(sentRequest(2).idempotencyKey).not.toBe(sentRequest(0).idempotencyKey);
    expect(quantityField('Café molido 500 g').value).toBe('1.5');
  });

  it('disables everything while saving, then opens the voucher built from the purchase and puts it atop the history', async () => {
    let answer!: (value: { supplierReturn: typeof recordedReturn }) => void;
    create.mockReturnValueOnce(new Promise((resolve) => (answer = resolve)));
    const earlier = { ...recordedReturn, id: 'older', number: 'DEV-0001', totalCop: 11_900, lines: undefined };
    list.mockResolvedValue([earlier]);
    const { onReload, user } = renderView();
    await chooseCoffee(user);

    await user.click(submitButton());
    expect(submitButton().textContent).toBe('Guardando devolución…');
    expect(submitButton()).toHaveProperty('disabled', true);
    expect(select('Motivo')).toHaveProperty('disabled', true);
    expect(quantityField('Café molido 500 g').disabled).toBe(true);
    await user.click(submitButton());
    expect(create).toHaveBeenCalledTimes(1);

    // The server's record comes without lines: the voucher's lines are the page's own.
    answer({ supplierReturn: { ...recordedReturn, lines: undefined } });
    const dialog = await screen.findByRole('dialog', { name: 'Comprobante DEV-0002' });
    const voucher = within(dialog).getByRole('article');
    expect(within(voucher).getAllByRole('row').map((row) => row.textContent?.replace(/\u00a0/g, ' '))).toEqual(['ProductoCantidadTotal', 'Café molido 500 gCAF-5001,5$ 17.850']);
    expect(screen.getByRole('status').textContent).toBe('Devolución registrada: inventario y cuenta por pagar quedaron ajustados.');
    expect(onReload).toHaveBeenCalledTimes(1);

    await user.click(within(dialog).getAllByRole('button', { name: 'Cerrar comprobante' })[0]);
    expect((select('Compra original') as HTMLSelectElement).value).toBe('');
    expect(screen.getByText('2 documentos')).toBeTruthy();
    const history = screen.getAllByRole('button', { name: /Ver comprobante/ }).map((button) => button.textContent);
    expect(history).toEqual(['DEV-0002 · Ver comprobante', 'DEV-0001 · Ver comprobante']);

    // The next return starts a new key, even for the very same content.
    await chooseCoffee(user);
    create.mockRejectedValueOnce(new Error('fallo'));
    await user.click(submitButton());
    await screen.findByText('fallo');
    expect(sentRequest(1).idempotencyKey).not.toBe(sentRequest(0).idempotencyKey);
  });
});

describe('SupplierReturnsView history', () => {
  it('opens the voucher of an earlier return, showing no lines when the server kept none', async () => {
    list.mockResolvedValue([{ ...recordedReturn, lines: undefined }]);
    const { user } = renderView();
    await user.click(await screen.findByRole('button', { name: 'DEV-0002 · Ver comprobante' }));
    const voucher = within(screen.getByRole('dialog', { name: 'Comprobante DEV-0002' })).getByRole('article');
    expect(within(voucher).getAllByRole('row')).toHaveLength(1);
  });

  it.each([
    ['its own message', new Error('Los permisos cambiaron. Vuelve a consultar.'), 'Los permisos cambiaron. Vuelve a consultar.'],
    ['the view’s words without one', new Error(''), 'No pudimos cargar las devoluciones.'],
  ])('a failed load shows %s', async (_case, failure, shown) => {
    list.mockRejectedValueOnce(failure);
    renderView();
    expect(await screen.findByText(shown)).toBeTruthy();
    expect(screen.queryByText(/documentos$/)).toBeNull();
  });
});
