import { separateWorldOrigins } from '../shared/worlds.mjs';

// The app's origins: the dev server, the preview server and the desktop window.
const defaultOrigins = [
  'http://127.0.0.1:5173',
  'http://localhost:5173',
  'http://127.0.0.1:4173',
  'http://localhost:4173',
  'tendral://localhost',
];

export function allowedOrigins() {
  const extra = (process.env.STANDIN_ALLOWED_ORIGINS ?? '')
    .split(',')
    .map((origin) => origin.trim())
    .filter(Boolean);
  return new Set([...defaultOrigins, ...separateWorldOrigins(), ...extra]);
}

const allowedHeaders =
  'authorization, x-tenant-id, content-type, apikey, x-client-info, x-supabase-api-version, prefer, accept-profile, content-profile, x-upsert, cache-control, x-metadata';

// Returns false when a preflight was answered and nothing else is to be done.
export function applyCors(req, res, origins) {
  const origin = req.headers.origin;
  const allowed = typeof origin === 'string' && origins.has(origin);
  if (allowed) {
    res.setHeader('Access-Control-Allow-Origin', origin);
    res.setHeader('Vary', 'Origin');
    res.setHeader('Access-Control-Expose-Headers', 'x-supabase-api-version, content-range');
  }
  if (req.method !== 'OPTIONS') return true;
  if (!allowed) {
    res.writeHead(403);
    res.end();
    return false;
  }
  res.setHeader('Access-Control-Allow-Methods', 'GET, POST, PUT, PATCH, DELETE, OPTIONS');
  res.setHeader('Access-Control-Allow-Headers', allowedHeaders);
  res.setHeader('Access-Control-Max-Age', '600');
  res.writeHead(204);
  res.end();
  return false;
}
