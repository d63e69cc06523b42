import { randomUUID } from 'node:crypto';
import { canManageTenant, isTenantMember } from '../../shared/access.mjs';
import { authenticatedUser } from '../auth/hostedAuth.mjs';
import { HttpError, sendJson } from '../../http/httpIo.mjs';
import { signToken, verifyToken } from '../../shared/tokens.mjs';

// The storage buckets of tenant logos and of the numbering resolutions, as
// supabase-js reaches them: upload of a raw body, signed addresses, the
// download through a signed address, and the authenticated download.
// Paths begin with the tenant id: members may read, managers may write.

const buckets = new Set(['tenant-branding', 'dian-numbering-resolutions']);

export function storageError(status, code, message) {
  const error = new HttpError(status, message);
  error.storage = { statusCode: String(code), error: message, message };
  return error;
}

// "/storage/v1/object/sign/tenant-branding/t/logos/x" -> { signed, bucket, path, key, tenantId }.
export function objectAddress(url) {
  const rest = url.pathname.slice('/storage/v1/object/'.length);
  const signed = rest.startsWith('sign/');
  const segments = (signed ? rest.slice(5) : rest).split('/').map(decodeURIComponent);
  const [bucket, ...pathSegments] = segments;
  if (!buckets.has(bucket) || pathSegments.length === 0 || pathSegments.some((part) => !part || part === '..')) {
    throw storageError(400, 404, 'Bucket not found');
  }
  const path = pathSegments.join('/');
  return { signed, bucket, path, key: `${bucket}/${path}`, tenantId: pathSegments[0] };
}

export function upload(world, req, res, address, raw) {
  const user = authenticatedUser(world, req);
  if (!user || !canManageTenant(world, user, address.tenantId)) {
    throw storageError(403, 403, 'new row violates row-level security policy');
  }
  const { key } = address;
  if (world.storage.has(key) && req.headers['x-upsert'] !== 'true') {
    throw storageError(400, 409, 'The resource already exists');
  }
  world.storage.set(key, {
    bytes: raw,
    contentType: String(req.headers['content-type'] ?? 'application/octet-stream'),
    cacheControl: String(req.headers['cache-control'] ?? ''),
  });
  return sendJson(res, 200, { Key: key, Id: randomUUID() });
}

export function sign(world, req, res, address, body) {
  const user = authenticatedUser(world, req);
  const { key } = address;
  if (!user || !isTenantMember(user, address.tenantId) || !world.storage.has(key)) {
    throw storageError(400, 404, 'Object not found');
  }
  const expiresIn = Number.isInteger(body.expiresIn) && body.expiresIn > 0 ? body.expiresIn : 60;
  const token = signToken({ url: key, exp: Math.floor(Date.now() / 1000) + expiresIn });
  const encodedPath = address.path.split('/').map(encodeURIComponent).join('/');
  return sendJson(res, 200, { signedURL: `/object/sign/${address.bucket}/${encodedPath}?token=${token}` });
}

export function authenticatedDownload(world, req, res, address) {
  const user = authenticatedUser(world, req);
  const stored = world.storage.get(address.key);
  if (!user || !isTenantMember(user, address.tenantId) || !stored) throw storageError(400, 404, 'Object not found');
  res.writeHead(200, { 'Content-Type': stored.contentType, 'Cache-Control': stored.cacheControl || 'no-cache' });
  return res.end(stored.bytes);
}

export function download(world, res, address, url) {
  const { key } = address;
  const claims = verifyToken(url.searchParams.get('token'));
  const stored = world.storage.get(key);
  if (!claims || claims.url !== key || !stored) throw storageError(400, 400, 'InvalidSignature');
  res.writeHead(200, { 'Content-Type': stored.contentType, 'Cache-Control': stored.cacheControl || 'no-cache' });
  return res.end(stored.bytes);
}
