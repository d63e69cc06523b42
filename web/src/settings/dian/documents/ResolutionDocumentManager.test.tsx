import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { resolutionDetailText, resolutionSizeText } from './resolutionDocumentList';
import { ResolutionDocumentManager } from './ResolutionDocumentManager';
import type { ResolutionDocument } from './resolutionDocumentRecord';
import { listResolutionDocuments, readStoredResolutionDocument, uploadResolutionDocument } from './resolutionDocumentStore';

vi.mock('./resolutionDocumentStore', () => ({
  listResolutionDocuments: vi.fn(),
  uploadResolutionDocument: vi.fn(),
  readStoredResolutionDocument: vi.fn(),
}));

function stored(overrides: Partial<ResolutionDocument>): ResolutionDocument {
  return {
    id: 'doc-1',
    fileName: 'resolucion.pdf',
    fileSizeBytes: 3000,
    storagePath: 't/doc-1.pdf',
    uploadStatus: 'uploaded',
    resolutionStatus: 'pending_review',
    createdAt: '2026-03-10T04:30:00Z',
    authorizationNumber: '',
    prefix: 'FE',
    validFrom: '',
    validUntil: '',
    ...overrides,
  };
}
const complete = { authorizationNumber: '18764000000001', prefix: 'FE', rangeFrom: 1, rangeTo: 5000, validFrom: '2026-01-01', validUntil: '2027-01-01' };

const fileInput = () => document.querySelector<HTMLInputElement>('.dian-resolution-dropzone input[type="file"]')!;
const list = () => screen.getByRole('list', { name: 'Resoluciones guardadas' });

beforeEach(() => {
  vi.mocked(listResolutionDocuments).mockReset();
  vi.mocked(uploadResolutionDocument).mockReset();
  vi.mocked(readStoredResolutionDocument).mockReset();
});

describe('the resolution list texts', () => {
  it.each([
    [1, '1 KB'],
    [1025, '2 KB'],
    [1_048_575, '1024 KB'],
    [1_048_576, '1.0 MB'],
    [1_572_864, '1.5 MB'],
  ])('gives %i bytes as %s', (bytes, text) => {
    expect(resolutionSizeText(bytes)).toBe(text);
  });

  it('dates the upload on the Colombian calendar day', () => {
    // 04:30 UTC on 10 March is still 9 March in Bogotá.
    expect(resolutionDetailText(stored({}))).toBe('3 KB · 9/03/2026');
  });
});

describe('ResolutionDocumentManager', () => {
  it('puts the uploaded document first, in place of its older entry, and says whether it was read', async () => {
    const user = userEvent.setup();
    vi.mocked(listResolutionDocuments).mockResolvedValue([stored({ id: 'doc-1', fileName: 'fallida.pdf' }), stored({ id: 'doc-2', fileName: 'otra.pdf' })]);
    vi.mocked(uploadResolutionDocument).mockResolvedValue(stored({ id: 'doc-1', fileName: 'nueva.pdf', ...complete }));
    render(<ResolutionDocumentManager tenantId="t" canManage />);
    await screen.findByRole('list', { name: 'Resoluciones guardadas' });

    const file = new File(['%PDF-1.4'], 'nueva.pdf');
    await user.upload(fileInput(), file);
    expect(uploadResolutionDocument).toHaveBeenCalledWith(file, 't');
    expect((await screen.findByRole('status')).textContent).toBe('Resolución guardada. Tendral leyó los datos para autocompletar la numeración.');
    const entries = within(list()).getAllByRole('listitem');
    expect(entries.map((entry) => entry.querySelector('strong')!.textContent)).toEqual(['nueva.pdf', 'otra.pdf']);
    expect(entries[0].textContent).toContain('FE · Resolución 18764000000001 · 1–5000');
    expect(within(entries[0]).queryByRole('button')).toBeNull();
    expect(within(entries[1]).getByRole('button', { name: 'Leer datos para numeración' })).toBeTruthy();
    expect(fileInput().value).toBe('');
  });

  it('reports an upload refused, and a stored document read only in part', async () => {
    const user = userEvent.setup();
    vi.mocked(listResolutionDocuments).mockResolvedValue([]);
    vi.mocked(uploadResolutionDocument).mockRejectedValueOnce(new Error('Esta resolución ya está guardada para este tenant.'));
    vi.mocked(uploadResolutionDocument).mockResolvedValueOnce(stored({ prefix: 'SETP' }));
    render(<ResolutionDocumentManager tenantId="t" canManage />);
    expect(await screen.findByText('Aún no hay resoluciones guardadas para este tenant.')).toBeTruthy();

    await user.upload(fileInput(), new File(['%PDF-'], 'copia.pdf'));
    expect((await screen.findByRole('alert')).textContent).toBe('Esta resolución ya está guardada para este tenant.');
    await user.upload(fileInput(), new File(['%PDF-x'], 'solo-prefijo.pdf'));
    expect((await screen.findByRole('status')).textContent).toBe('Resolución guardada. Usa “Leer datos” para preparar la numeración.');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('reads a stored document again and replaces its entry', async () => {
    const user = userEvent.setup();
    vi.mocked(listResolutionDocuments).mockResolvedValue([stored({})]);
    vi.mocked(readStoredResolutionDocument).mockResolvedValue(stored({ ...complete }));
    render(<ResolutionDocumentManager tenantId="t" canManage />);

    await user.click(await screen.findByRole('button', { name: 'Leer datos para numeración' }));
    expect(readStoredResolutionDocument).toHaveBeenCalledWith(expect.objectContaining({ id: 'doc-1' }), 't');
    expect((await screen.findByRole('status')).textContent).toBe('Datos leídos. Ve a Numeración para revisarlos y definir la primera factura.');
    expect(within(list()).getAllByRole('listitem')).toHaveLength(1);
    expect(screen.queryByRole('button', { name: 'Leer datos para numeración' })).toBeNull();
  });

  it('lets a member without management only look', async () => {
    vi.mocked(listResolutionDocuments).mockResolvedValue([stored({})]);
    render(<ResolutionDocumentManager tenantId="t" canManage={false} />);
    expect(await screen.findByRole('button', { name: 'Leer datos para numeración' })).toHaveProperty('disabled', true);
    expect(document.querySelector('.dian-resolution-dropzone')!.getAttribute('data-disabled')).toBe('true');
    expect(fileInput().disabled).toBe(true);
  });

  it('says when the stored documents cannot be listed, and lists again for another tenant', async () => {
    vi.mocked(listResolutionDocuments).mockRejectedValueOnce(new Error('offline')).mockResolvedValue([stored({ fileName: 'de-otra.pdf' })]);
    const { rerender } = render(<ResolutionDocumentManager tenantId="t" canManage />);
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos consultar las resoluciones guardadas.');
    rerender(<ResolutionDocumentManager tenantId="u" canManage />);
    expect(await screen.findByText('de-otra.pdf')).toBeTruthy();
    await waitFor(() => expect(screen.queryByRole('alert')).toBeNull());
    expect(listResolutionDocuments).toHaveBeenLastCalledWith('u');
  });
});
