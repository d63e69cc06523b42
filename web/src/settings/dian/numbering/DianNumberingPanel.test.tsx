import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import { invalidateCommercialBootstrap } from '../../../core/api/bootstrapCaches';
import { subscribeDataChange } from '../../../core/bus/dataChangeBus';
import type { ResolutionDocument } from '../documents/resolutionDocumentRecord';
import { listResolutionDocuments } from '../documents/resolutionDocumentStore';
import { DianNumberingPanel } from './DianNumberingPanel';
import type { DianNumbering, NumberingResolution } from './dianNumberingRecords';

vi.mock('../../../core/api/apiRequest', () => ({ apiRequest: vi.fn(), apiWrite: vi.fn() }));
vi.mock('../documents/resolutionDocumentStore', () => ({ listResolutionDocuments: vi.fn() }));
vi.mock('../../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: vi.fn() }));

const resolution: NumberingResolution = {
  id: 'res-1',
  authorizationNumber: '18764000000001',
  prefix: 'FE',
  rangeFrom: 1,
  rangeTo: 5000,
  nextNumber: 251,
  validFrom: '2026-01-01',
  validUntil: '2027-01-01',
  isSelected: true,
  hasTechnicalKey: true,
};
const blank: DianNumbering = { emissionEnabled: false, habilitationAccepted: false, currentCounter: 0, currentPrefix: '', resolutions: [] };
const withSelected: DianNumbering = { ...blank, habilitationAccepted: true, currentCounter: 251, currentPrefix: 'FE', resolutions: [resolution] };

function storedDocument(overrides: Partial<ResolutionDocument>): ResolutionDocument {
  return {
    id: 'doc',
    fileName: 'resolucion.pdf',
    fileSizeBytes: 2048,
    storagePath: 't/doc.pdf',
    uploadStatus: 'uploaded',
    resolutionStatus: 'pending_review',
    createdAt: '2026-02-01T10:00:00Z',
    authorizationNumber: '18760000000009',
    prefix: 'SETT',
    rangeFrom: 100,
    rangeTo: 900,
    validFrom: '2026-02-01',
    validUntil: '2028-02-01',
    ...overrides,
  };
}

const field = (name: string) => screen.getByLabelText<HTMLInputElement>(name);
const saveButton = () => screen.getByRole('button', { name: 'Guardar y seleccionar numeración' });

function serve(numbering: DianNumbering, documents: ResolutionDocument[] = []) {
  vi.mocked(apiRequest).mockResolvedValue(numbering);
  vi.mocked(listResolutionDocuments).mockResolvedValue(documents);
}

beforeEach(() => {
  vi.mocked(apiRequest).mockReset();
  vi.mocked(apiWrite).mockReset();
  vi.mocked(listResolutionDocuments).mockReset();
  vi.mocked(invalidateCommercialBootstrap).mockReset();
});

describe('the numbering panel', () => {
  it('asks nothing of a member who cannot manage it', () => {
    render(<DianNumberingPanel tenantId="t" canManage={false} />);
    expect(screen.getByText('Tu administrador puede configurar la numeración DIAN.')).toBeTruthy();
    expect(apiRequest).not.toHaveBeenCalled();
    expect(listResolutionDocuments).not.toHaveBeenCalled();
  });

  it('without a selected resolution fills the form from the newest complete document, leaving the first number to the owner', async () => {
    serve(blank, [
      storedDocument({ id: 'partial', fileName: 'parcial.pdf', prefix: 'XX', rangeTo: undefined }),
      storedDocument({ id: 'newest', fileName: 'nueva.pdf' }),
      storedDocument({ id: 'older', fileName: 'vieja.pdf', prefix: 'OLD' }),
    ]);
    render(<DianNumberingPanel tenantId="t" canManage />);

    expect(await screen.findByRole('status')).toHaveProperty(
      'textContent',
      'Datos tomados de nueva.pdf. Revísalos y escribe únicamente la primera factura en Tendral.',
    );
    expect(field('Prefijo autorizado').value).toBe('SETT');
    expect(field('Rango autorizado: desde').value).toBe('100');
    expect(field('Válida hasta').value).toBe('01/02/2028');
    expect(field('Primera factura en Tendral').value).toBe('');
    expect(screen.getByText('Próxima factura: SETT consecutivo por definir')).toBeTruthy();
  });

  it('saves the selected resolution against the counter it read, sending the key only when typed', async () => {
    const user = userEvent.setup();
    serve(withSelected, [storedDocument({})]);
    const saved = { ...resolution, nextNumber: 300 };
    vi.mocked(apiWrite).mockResolvedValue({ ...withSelected, resolutions: [saved] });
    const onSaved = vi.fn();
    const billingProfileReaders = vi.fn();
    const unsubscribe = subscribeDataChange('t', ['commercial'], billingProfileReaders);
    render(<DianNumberingPanel tenantId="t" canManage onSaved={onSaved} />);

    await waitFor(() => expect(field('Primera factura en Tendral').value).toBe('251'));
    expect(screen.queryByRole('status')).toBeNull();
    expect(field('Llave técnica de esta resolución').placeholder).toBe('Guardada; deja vacío para conservar');
    await user.clear(field('Primera factura en Tendral'));
    await user.type(field('Primera factura en Tendral'), '300');
    await user.click(saveButton());
    expect(apiWrite).not.toHaveBeenCalled(); // the exclusive-use box is required
    await user.click(screen.getByRole('checkbox'));
    await user.click(saveButton());

    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/dian-numbering', 't', {
      id: 'res-1',
      authorizationNumber: '18764000000001',
      prefix: 'FE',
      rangeFrom: 1,
      rangeTo: 5000,
      nextNumber: 300,
      validFrom: '2026-01-01',
      validUntil: '2027-01-01',
      expectedCounter: 251,
      expectedPrefix: 'FE',
      exclusiveUseConfirmed: true,
    });
    expect(await screen.findByRole('status')).toHaveProperty(
      'textContent',
      'Numeración guardada. La próxima factura usará FE 300. La emisión requiere habilitación y verificación final.',
    );
    expect(screen.getByRole<HTMLInputElement>('checkbox').checked).toBe(false);
    // The billing profile now prints this resolution: its cached copy goes and its readers reload.
    expect({ invalidated: vi.mocked(invalidateCommercialBootstrap).mock.calls, readers: billingProfileReaders.mock.calls.length, saved: onSaved.mock.calls.length }).toEqual({
      invalidated: [['t']],
      readers: 1,
      saved: 1,
    });
    unsubscribe();

    await user.type(field('Llave técnica de esta resolución'), 'llave-prod');
    await user.click(screen.getByRole('checkbox'));
    await user.click(saveButton());
    await waitFor(() => expect(apiWrite).toHaveBeenCalledTimes(2));
    expect(vi.mocked(apiWrite).mock.calls[1][3]).toMatchObject({ technicalKey: 'llave-prod' });
    await waitFor(() => expect(field('Llave técnica de esta resolución').value).toBe(''));
  });

  it('shows the server’s refusal and keeps what was typed', async () => {
    const user = userEvent.setup();
    serve(withSelected);
    vi.mocked(apiWrite).mockRejectedValue(new Error('La numeración cambió mientras la revisabas. Vuelve a abrir este paso.'));
    const onSaved = vi.fn();
    render(<DianNumberingPanel tenantId="t" canManage onSaved={onSaved} />);
    await waitFor(() => expect(field('Primera factura en Tendral').value).toBe('251'));
    await user.click(screen.getByRole('checkbox'));
    await user.click(saveButton());
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'La numeración cambió mientras la revisabas. Vuelve a abrir este paso.');
    expect(field('Primera factura en Tendral').value).toBe('251');
    expect({ invalidated: vi.mocked(invalidateCommercialBootstrap).mock.calls.length, saved: onSaved.mock.calls.length }).toEqual({ invalidated: 0, saved: 0 });
  });

  it.each([
    ['1', '5000', '5001', false],
    ['1', '5000', '5000', true],
    ['251', '5000', '250', false],
    ['251', '5000', '251', true],
    ['', '', '2147483646', true],
    ['', '', '2147483647', false],
  ])('with the range %s to %s takes %s as first number: %s', async (from, to, next, valid) => {
    const user = userEvent.setup();
    serve(blank);
    render(<DianNumberingPanel tenantId="t" canManage />);
    await screen.findByLabelText('Primera factura en Tendral');
    if (from) await user.type(field('Rango autorizado: desde'), from);
    if (to) await user.type(field('Rango autorizado: hasta'), to);
    await user.type(field('Primera factura en Tendral'), next);
    expect(field('Primera factura en Tendral').checkValidity()).toBe(valid);
  });

  it('locks the list and the form while issuing is switched on', async () => {
    serve({ ...withSelected, emissionEnabled: true });
    render(<DianNumberingPanel tenantId="t" canManage />);
    await screen.findByText(/Emisión activada para esta empresa\./);
    const controls = [...screen.getAllByRole('textbox'), ...screen.getAllByRole('spinbutton'), ...screen.getAllByRole('button'), screen.getByRole('checkbox')];
    expect(controls.length).toBeGreaterThan(8);
    expect(controls.filter((control) => !(control as HTMLInputElement).disabled)).toEqual([]);
    expect(within(screen.getByRole('list', { name: 'Resoluciones configuradas' })).getByRole('button', { name: 'Revisar FE' })).toHaveProperty('disabled', true);
  });

  it('ignores the answers about a tenant that is no longer shown', async () => {
    let answerFirst: (numbering: DianNumbering) => void = () => undefined;
    vi.mocked(apiRequest).mockImplementation((_path, tenantId) =>
      tenantId === 'first' ? new Promise((resolve) => (answerFirst = resolve as typeof answerFirst)) : Promise.resolve(blank),
    );
    vi.mocked(listResolutionDocuments).mockResolvedValue([]);
    const { rerender } = render(<DianNumberingPanel tenantId="first" canManage />);
    rerender(<DianNumberingPanel tenantId="second" canManage />);
    await screen.findByText(/Emisión pendiente de activación/);

    answerFirst(withSelected);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.queryByText(/Resolución 18764000000001/)).toBeNull();
    expect(field('Prefijo autorizado').value).toBe('');
  });

  it('after a failed read says the numbering is not available and offers no form', async () => {
    vi.mocked(apiRequest).mockRejectedValue(new Error('Servidor fuera de servicio.'));
    vi.mocked(listResolutionDocuments).mockResolvedValue([]);
    render(<DianNumberingPanel tenantId="t" canManage />);
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'Servidor fuera de servicio.');
    expect(screen.getByText('La numeración todavía no está disponible. Vuelve a abrir este paso para reintentar.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Guardar y seleccionar numeración' })).toBeNull();
  });
});
