import { randomUUID } from 'node:crypto';
import { isTenantMember } from '../../shared/access.mjs';
import { restError } from '../../http/httpIo.mjs';

// The hosted table of the resolution documents each tenant uploaded, with the
// constraints of the real one: one document per content and tenant, a path
// inside the tenant's folder, and the known states.

const uploadStatuses = ['uploading', 'uploaded', 'failed'];
const insertColumns = new Set([
  'id', 'tenant_id', 'content_sha256', 'environment', 'file_name', 'file_size_bytes', 'mime_type',
  'resolution_status', 'storage_path', 'upload_status',
  'authorization_number', 'prefix', 'range_from', 'range_to', 'valid_from', 'valid_until',
]);
const readColumns = ['authorization_number', 'prefix', 'range_from', 'range_to', 'valid_from', 'valid_until'];

const violates = (message) => {
  throw restError(400, '23514', message);
};

function checkValues(row) {
  if (!uploadStatuses.includes(row.upload_status)) violates('new row violates check constraint "upload_status_known"');
  if (typeof row.storage_path !== 'string' || !row.storage_path.startsWith(`${row.tenant_id}/`) || row.storage_path.split('/').includes('..')) {
    violates('new row violates check constraint "storage_path_in_tenant_folder"');
  }
  if (!/^[0-9a-f]{64}$/.test(String(row.content_sha256))) violates('new row violates check constraint "content_sha256_hex"');
  for (const column of ['range_from', 'range_to']) {
    if (row[column] !== null && !(Number.isSafeInteger(row[column]) && row[column] > 0)) violates(`new row violates check constraint "${column}_positive"`);
  }
}

function refuseDuplicate(documents, row) {
  const same = documents.find((other) => other !== row && (other.id === row.id || (other.tenant_id === row.tenant_id && other.content_sha256 === row.content_sha256)));
  if (same) {
    const constraint = same.id === row.id ? 'dian_numbering_resolution_documents_pkey' : 'dian_numbering_resolution_documents_tenant_content_key';
    throw restError(409, '23505', `duplicate key value violates unique constraint "${constraint}"`);
  }
}

function blankRow() {
  return {
    id: randomUUID(),
    environment: 'production',
    resolution_status: 'pending_review',
    upload_status: 'uploading',
    ...Object.fromEntries(readColumns.map((column) => [column, null])),
  };
}

export const resolutionDocumentTables = {
  dian_numbering_resolution_documents: {
    rows: (world, user) =>
      [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id)).flatMap((tenant) => tenant.dian.documents),
    columns: new Set(['upload_status', ...readColumns]),
    key: ['id'],
    check: (world, row, changes) => checkValues({ ...row, ...changes }),
    // One row from the client; the server fills the defaults and created_at.
    insert: (world, values) => {
      for (const column of Object.keys(values)) {
        if (!insertColumns.has(column)) throw restError(400, 'PGRST204', `Could not find the '${column}' column`);
      }
      const tenant = world.tenants.get(String(values.tenant_id ?? ''));
      if (!tenant) throw restError(409, '23503', 'insert violates foreign key constraint "tenant_id_fkey"');
      const row = { ...blankRow(), ...values, created_at: new Date().toISOString() };
      checkValues(row);
      refuseDuplicate(tenant.dian.documents, row);
      tenant.dian.documents.push(row);
      return row;
    },
    remove: (world, row) => {
      const documents = world.tenants.get(row.tenant_id).dian.documents;
      documents.splice(documents.indexOf(row), 1);
    },
  },
};
