import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';

// HS256 tokens signed with a secret made at every start, so tokens of an
// earlier run are never accepted.
const secret = randomBytes(32);

const base64url = (value) => Buffer.from(value).toString('base64url');

function signature(data) {
  return createHmac('sha256', secret).update(data).digest();
}

export function signToken(claims) {
  const head = base64url(JSON.stringify({ alg: 'HS256', typ: 'JWT' }));
  const body = base64url(JSON.stringify(claims));
  return `${head}.${body}.${signature(`${head}.${body}`).toString('base64url')}`;
}

// The claims of a well-signed, unexpired token, or null.
export function verifyToken(token, nowSeconds = Math.floor(Date.now() / 1000)) {
  const parts = typeof token === 'string' ? token.split('.') : [];
  if (parts.length !== 3) return null;
  const expected = signature(`${parts[0]}.${parts[1]}`);
  const given = Buffer.from(parts[2], 'base64url');
  if (given.length !== expected.length || !timingSafeEqual(given, expected)) return null;
  let claims;
  try {
    claims = JSON.parse(Buffer.from(parts[1], 'base64url').toString('utf8'));
  } catch {
    return null;
  }
  return typeof claims.exp === 'number' && claims.exp > nowSeconds ? claims : null;
}

export function bearerToken(req) {
  const header = req.headers.authorization;
  return typeof header === 'string' && header.startsWith('Bearer ') ? header.slice(7) : null;
}
