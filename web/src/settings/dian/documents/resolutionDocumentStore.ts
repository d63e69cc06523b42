// The tenant's resolution documents in the hosted service: a table row per content, the file in a
// private bucket under the tenant's folder, and the numbering fields read from it in this browser.
import type { SupabaseClient } from '@supabase/supabase-js';
import { getSupabaseClient } from '../../../core/api/hostedClient';
import { readResolutionDocument } from '../../documentReading/readResolutionDocument';
import { isEmptyResolutionReading } from '../../documentReading/resolutionFields';
import { resolutionFileExtension, resolutionFileMimeType, validateResolutionFile } from './resolutionDocumentFiles';
import {
  resolutionDocumentBucket,
  resolutionDocumentColumns,
  resolutionDocumentOf,
  resolutionDocumentTable,
  resolutionFieldColumns,
  type ResolutionDocument,
  type ResolutionDocumentRow,
} from './resolutionDocumentRecord';
import { resolutionDocumentTexts as texts } from './resolutionDocumentTexts';

type HostedAnswer<T> = { data: T | null; error: { code?: string } | null };

const uniqueViolation = '23505';

function hostedClient(): SupabaseClient {
  const client = getSupabaseClient();
  if (!client) throw new Error(texts.noHostedClient);
  return client;
}

// The hosted service's own messages are English and technical; the owner gets ours.
function rowsOf<T>(answer: HostedAnswer<T>): T {
  if (answer.error) throw new Error(answer.error.code === uniqueViolation ? texts.alreadyStored : texts.hostedFailure);
  if (answer.data === null) throw new Error(texts.hostedFailure);
  return answer.data;
}

async function bytesOf(file: Blob): Promise<ArrayBuffer> {
  try {
    return await file.arrayBuffer();
  } catch {
    throw new Error(texts.unreadableFile);
  }
}

async function sha256Hex(bytes: ArrayBuffer): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', new Uint8Array(bytes)));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function updateDocument(client: SupabaseClient, tenantId: string, id: string, values: Record<string, unknown>): Promise<ResolutionDocument> {
  const answer = await client
    .from(resolutionDocumentTable)
    .update(values)
    .eq('tenant_id', tenantId)
    .eq('id', id)
    .select(resolutionDocumentColumns)
    .single<ResolutionDocumentRow>();
  return resolutionDocumentOf(rowsOf(answer));
}

/** The tenant's stored documents, newest first. */
export async function listResolutionDocuments(tenantId: string): Promise<ResolutionDocument[]> {
  const answer = await hostedClient()
    .from(resolutionDocumentTable)
    .select(resolutionDocumentColumns)
    .eq('tenant_id', tenantId)
    .eq('upload_status', 'uploaded')
    .order('created_at', { ascending: false });
  return (rowsOf(answer) as unknown as ResolutionDocumentRow[]).map(resolutionDocumentOf);
}

/** Reads the document's numbering fields into its row; a reading that finds nothing at all fails. */
async function applyResolutionReading(file: File, document: ResolutionDocument, tenantId: string): Promise<ResolutionDocument> {
  const fields = await readResolutionDocument(file);
  if (isEmptyResolutionReading(fields)) throw new Error(texts.nothingRead);
  return updateDocument(hostedClient(), tenantId, document.id, resolutionFieldColumns(fields));
}

/** Reads an already stored document again, from its stored file. */
export async function readStoredResolutionDocument(document: ResolutionDocument, tenantId: string): Promise<ResolutionDocument> {
  const download = await hostedClient().storage.from(resolutionDocumentBucket).download(document.storagePath);
  if (download.error || !download.data) throw new Error(texts.downloadFailure);
  const file = new File([download.data], document.fileName, { type: download.data.type });
  return applyResolutionReading(file, document, tenantId);
}

/**
 * Stores the file as a resolution of the tenant, once per content: an earlier upload of the same
 * bytes that never finished is taken up again under its id and path, one that finished is refused.
 */
export async function uploadResolutionDocument(file: File, tenantId: string): Promise<ResolutionDocument> {
  const problem = await validateResolutionFile(file);
  if (problem) throw new Error(problem);
  const client = hostedClient();
  const bytes = await bytesOf(file);
  const contentSha256 = await sha256Hex(bytes);

  const found = rowsOf(
    await client
      .from(resolutionDocumentTable)
      .select(resolutionDocumentColumns)
      .eq('tenant_id', tenantId)
      .eq('content_sha256', contentSha256)
      .limit(1),
  ) as unknown as ResolutionDocumentRow[];
  const earlier = found[0];
  if (earlier?.upload_status === 'uploaded') throw new Error(texts.alreadyStored);

  const fileName = file.name.trim();
  const mimeType = resolutionFileMimeType(fileName) ?? 'application/octet-stream';
  const id = earlier?.id ?? crypto.randomUUID();
  const storagePath = earlier?.storage_path ?? `${tenantId}/${id}.${resolutionFileExtension(fileName)}`;
  if (earlier) {
    await updateDocument(client, tenantId, id, { upload_status: 'uploading' });
  } else {
    rowsOf(
      await client
        .from(resolutionDocumentTable)
        .insert({
          content_sha256: contentSha256,
          environment: 'production',
          file_name: fileName,
          file_size_bytes: file.size,
          id,
          mime_type: mimeType,
          resolution_status: 'pending_review',
          storage_path: storagePath,
          tenant_id: tenantId,
          upload_status: 'uploading',
        })
        .select('id')
        .single(),
    );
  }

  // The raw bytes with the document's type (a Blob body would travel as a form).
  const upload = await client.storage
    .from(resolutionDocumentBucket)
    .upload(storagePath, bytes, { cacheControl: '3600', contentType: mimeType, upsert: Boolean(earlier) });
  if (upload.error) {
    await updateDocument(client, tenantId, id, { upload_status: 'failed' }).catch(() => undefined);
    throw new Error(texts.uploadFailure);
  }
  const stored = await updateDocument(client, tenantId, id, { upload_status: 'uploaded' });
  try {
    return await applyResolutionReading(file, stored, tenantId);
  } catch {
    // The document is stored; its list entry offers to read it again.
    return stored;
  }
}
