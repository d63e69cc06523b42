import type { ResolutionFields } from '../../documentReading/resolutionFields';

/** One stored resolution document of a tenant, with the numbering fields read from it. */
export interface ResolutionDocument extends ResolutionFields {
  id: string;
  fileName: string;
  fileSizeBytes: number;
  storagePath: string;
  uploadStatus: 'uploading' | 'uploaded' | 'failed';
  resolutionStatus: string;
  createdAt: string;
}

export interface ResolutionDocumentRow {
  id: string;
  file_name: string;
  file_size_bytes: number;
  storage_path: string;
  upload_status: ResolutionDocument['uploadStatus'];
  resolution_status: string;
  authorization_number: string | null;
  prefix: string | null;
  range_from: number | null;
  range_to: number | null;
  valid_from: string | null;
  valid_until: string | null;
  created_at: string;
}

export const resolutionDocumentTable = 'dian_numbering_resolution_documents';
export const resolutionDocumentBucket = 'dian-numbering-resolutions';
export const resolutionDocumentColumns =
  'id,file_name,file_size_bytes,storage_path,upload_status,resolution_status,authorization_number,prefix,range_from,range_to,valid_from,valid_until,created_at';

function wholeNumber(value: number | null): number | undefined {
  return typeof value === 'number' && Number.isSafeInteger(value) ? value : undefined;
}

export function resolutionDocumentOf(row: ResolutionDocumentRow): ResolutionDocument {
  return {
    id: row.id,
    fileName: row.file_name,
    fileSizeBytes: row.file_size_bytes,
    storagePath: row.storage_path,
    uploadStatus: row.upload_status,
    resolutionStatus: row.resolution_status,
    authorizationNumber: row.authorization_number ?? '',
    prefix: row.prefix ?? '',
    rangeFrom: wholeNumber(row.range_from),
    rangeTo: wholeNumber(row.range_to),
    validFrom: row.valid_from ?? '',
    validUntil: row.valid_until ?? '',
    createdAt: row.created_at,
  };
}

/** The read fields as columns; what was not found is stored as null. */
export function resolutionFieldColumns(fields: ResolutionFields) {
  return {
    authorization_number: fields.authorizationNumber || null,
    prefix: fields.prefix || null,
    range_from: fields.rangeFrom ?? null,
    range_to: fields.rangeTo ?? null,
    valid_from: fields.validFrom || null,
    valid_until: fields.validUntil || null,
  };
}

/** Every numbering field is there: enough to fill the numbering form. */
export function isResolutionComplete(fields: ResolutionFields): boolean {
  return Boolean(fields.authorizationNumber && fields.prefix && fields.rangeFrom && fields.rangeTo && fields.validFrom && fields.validUntil);
}
