import { createHash } from 'node:crypto';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeHostedDocuments, type FakeHostedDocuments } from '../../../test-support/fakeHostedDocuments';
import type { ResolutionFields } from '../../documentReading/resolutionFields';
import { resolutionDocumentTable } from './resolutionDocumentRecord';

let hosted: FakeHostedDocuments | null = null;
const reading = vi.hoisted(() => ({ fields: null as ResolutionFields | null, failure: null as Error | null, files: [] as File[] }));

vi.mock('../../../core/api/hostedClient', () => ({ getSupabaseClient: () => hosted?.client ?? null }));
vi.mock('../../documentReading/readResolutionDocument', () => ({
  readResolutionDocument: async (file: File) => {
    reading.files.push(file);
    if (reading.failure) throw reading.failure;
    return reading.fields;
  },
}));

const { listResolutionDocuments, readStoredResolutionDocument, uploadResolutionDocument } = await import('./resolutionDocumentStore');

const tenantId = 't-1';
const pdfText = '%PDF-1.4 resolución 18764000000001';
const pdf = (name: string, text = pdfText) => new File([text], name, { type: 'application/pdf' });
const sha256 = (text: string) => createHash('sha256').update(text).digest('hex');
const complete: ResolutionFields = { authorizationNumber: '18764000000001', prefix: 'FE', rangeFrom: 1, rangeTo: 5000, validFrom: '2026-01-01', validUntil: '2027-01-01' };
const nothing: ResolutionFields = { authorizationNumber: '', prefix: '', validFrom: '', validUntil: '' };

function storedRow(overrides: Record<string, unknown>) {
  return {
    id: 'doc-old',
    tenant_id: tenantId,
    content_sha256: sha256(pdfText),
    file_name: 'vieja.pdf',
    file_size_bytes: Buffer.byteLength(pdfText),
    storage_path: `${tenantId}/doc-old.pdf`,
    upload_status: 'uploaded',
    resolution_status: 'pending_review',
    authorization_number: null,
    prefix: null,
    range_from: null,
    range_to: null,
    valid_from: null,
    valid_until: null,
    created_at: '2025-12-01T10:00:00Z',
    ...overrides,
  };
}

beforeEach(() => {
  hosted = fakeHostedDocuments(resolutionDocumentTable, ['tenant_id', 'content_sha256']);
  reading.fields = complete;
  reading.failure = null;
  reading.files = [];
});

describe('uploadResolutionDocument', () => {
  it('registers a new content, uploads its raw bytes under the tenant and stores what was read', async () => {
    const document = await uploadResolutionDocument(pdf('  Resolución FE.PDF '), tenantId);

    const [row] = hosted!.rows;
    expect(row).toMatchObject({
      tenant_id: tenantId,
      content_sha256: sha256(pdfText),
      environment: 'production',
      file_name: 'Resolución FE.PDF',
      file_size_bytes: Buffer.byteLength(pdfText),
      mime_type: 'application/pdf',
      resolution_status: 'pending_review',
      storage_path: `${tenantId}/${document.id}.pdf`,
      upload_status: 'uploaded',
      authorization_number: '18764000000001',
      range_to: 5000,
    });
    expect(hosted!.uploads).toEqual([
      { bucket: 'dian-numbering-resolutions', path: `${tenantId}/${document.id}.pdf`, options: { cacheControl: '3600', contentType: 'application/pdf', upsert: false } },
    ]);
    expect(await hosted!.files.get(row.storage_path as string)!.text()).toBe(pdfText);
    expect(document).toMatchObject({ fileName: 'Resolución FE.PDF', uploadStatus: 'uploaded', ...complete });
  });

  it('refuses the same bytes under another name, before uploading anything', async () => {
    hosted!.rows.push(storedRow({}));
    await expect(uploadResolutionDocument(pdf('otro nombre.pdf'), tenantId)).rejects.toThrow('Esta resolución ya está guardada para este tenant.');
    expect(hosted!.uploads).toEqual([]);
    expect(hosted!.writes).toEqual([]);
  });

  it('counts the same bytes of another tenant as a new document', async () => {
    hosted!.rows.push(storedRow({ tenant_id: 't-2', storage_path: 't-2/doc-old.pdf' }));
    const document = await uploadResolutionDocument(pdf('r.pdf'), tenantId);
    expect(document.id).not.toBe('doc-old');
    expect(hosted!.rows.filter((row) => row.tenant_id === tenantId)).toHaveLength(1);
  });

  it.each(['failed', 'uploading'])('takes up a %s row of the same content with its id and path, overwriting the file', async (status) => {
    hosted!.rows.push(storedRow({ upload_status: status }));
    const document = await uploadResolutionDocument(pdf('nuevo.pdf'), tenantId);

    expect(hosted!.writes.some((write) => write.kind === 'insert')).toBe(false);
    expect(hosted!.uploads).toEqual([
      { bucket: 'dian-numbering-resolutions', path: `${tenantId}/doc-old.pdf`, options: { cacheControl: '3600', contentType: 'application/pdf', upsert: true } },
    ]);
    expect(hosted!.writes[0]).toEqual({ kind: 'update', values: { upload_status: 'uploading' }, filters: { tenant_id: tenantId, id: 'doc-old' } });
    expect(document).toMatchObject({ id: 'doc-old', uploadStatus: 'uploaded' });
  });

  it('leaves the row failed when the file does not reach the bucket, and the next try reuses it', async () => {
    hosted!.failNextUpload = { message: 'storage down' };
    await expect(uploadResolutionDocument(pdf('r.pdf'), tenantId)).rejects.toThrow('No pudimos subir la resolución. Intenta nuevamente.');
    expect(hosted!.rows).toMatchObject([{ upload_status: 'failed' }]);
    const firstId = hosted!.rows[0].id;

    const document = await uploadResolutionDocument(pdf('r.pdf'), tenantId);
    expect(document.id).toBe(firstId);
    expect(hosted!.rows).toHaveLength(1);
    expect(hosted!.uploads.map((upload) => upload.options.upsert)).toEqual([false, true]);
  });

  it.each([
    ['a reading that finds nothing', () => (reading.fields = nothing)],
    ['a reading that fails', () => (reading.failure = new Error('pdf roto'))],
  ])('keeps the stored document after %s', async (_case, arrange) => {
    arrange();
    const document = await uploadResolutionDocument(pdf('r.pdf'), tenantId);
    expect(document).toMatchObject({ uploadStatus: 'uploaded', authorizationNumber: '', prefix: '', rangeFrom: undefined });
    expect(hosted!.rows[0].authorization_number).toBeNull();
  });

  it('stores a partial reading with the missing fields as null', async () => {
    reading.fields = { ...nothing, prefix: 'SETP' };
    const document = await uploadResolutionDocument(pdf('r.pdf'), tenantId);
    expect(document).toMatchObject({ prefix: 'SETP', authorizationNumber: '', rangeFrom: undefined });
    expect(hosted!.rows[0]).toMatchObject({ prefix: 'SETP', authorization_number: null, range_from: null, valid_until: null });
  });

  it('checks the file first and fails plainly without a hosted client', async () => {
    await expect(uploadResolutionDocument(pdf('r.pdf', 'hola'), tenantId)).rejects.toThrow('El archivo seleccionado no contiene un PDF válido.');
    hosted = null;
    await expect(uploadResolutionDocument(pdf('r.pdf'), tenantId)).rejects.toThrow('La conexión segura del negocio no está disponible en este ambiente.');
  });
});

describe('stored documents', () => {
  it('lists only the tenant’s finished uploads, newest first', async () => {
    hosted!.rows.push(
      storedRow({ id: 'a', created_at: '2026-01-01T00:00:00Z' }),
      storedRow({ id: 'b', created_at: '2026-03-01T00:00:00Z', prefix: 'FE', range_from: 1 }),
      storedRow({ id: 'c', created_at: '2026-04-01T00:00:00Z', upload_status: 'failed' }),
      storedRow({ id: 'd', created_at: '2026-05-01T00:00:00Z', tenant_id: 't-2' }),
    );
    const documents = await listResolutionDocuments(tenantId);
    expect(documents.map((document) => document.id)).toEqual(['b', 'a']);
    expect(documents[0]).toMatchObject({ prefix: 'FE', rangeFrom: 1, rangeTo: undefined, validFrom: '', authorizationNumber: '' });
  });

  it('reads a stored document again from its file, under its own name and type', async () => {
    hosted!.rows.push(storedRow({ id: 'x', storage_path: `${tenantId}/x.png`, file_name: 'foto.png' }));
    hosted!.files.set(`${tenantId}/x.png`, new Blob(['png bytes'], { type: 'image/png' }));
    const [listed] = await listResolutionDocuments(tenantId);

    const document = await readStoredResolutionDocument(listed, tenantId);
    expect(reading.files.map((file) => [file.name, file.type])).toEqual([['foto.png', 'image/png']]);
    expect(document).toMatchObject({ id: 'x', ...complete });

    reading.fields = nothing;
    await expect(readStoredResolutionDocument(listed, tenantId)).rejects.toThrow(
      'No pudimos leer los campos de la resolución. Puedes escribirlos manualmente en Numeración.',
    );
  });
});
