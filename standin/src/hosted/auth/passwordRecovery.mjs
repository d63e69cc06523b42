import { randomBytes } from 'node:crypto';
import { allowedOrigins } from '../../http/cors.mjs';
import { authError, issueSession } from './hostedAuth.mjs';

// Password recovery as the hosted service does it in the implicit flow: a mail
// with a single-use link; opening it redirects to the return address with a
// session in the fragment marked "type=recovery".

const origins = allowedOrigins();
const linkLifetimeMs = 60 * 60 * 1000;

// Only the app's own origins may receive a session (no open redirect).
function allowedReturnAddress(address) {
  try {
    return origins.has(new URL(address).origin) ? address : null;
  } catch {
    return null;
  }
}

export function requestRecovery(world, url, body) {
  const email = String(body.email ?? '').trim().toLowerCase();
  const user = world.usersByEmail.get(email);
  const returnAddress = allowedReturnAddress(url.searchParams.get('redirect_to') ?? '');
  // The answer never tells whether the address is registered.
  if (!user || !returnAddress) return;
  const token = randomBytes(24).toString('base64url');
  world.recoveryTokens.set(token, { userId: user.id, returnAddress, expiresAt: Date.now() + linkLifetimeMs });
  const link = new URL('/auth/v1/verify', url.origin);
  link.search = new URLSearchParams({ token, type: 'recovery', redirect_to: returnAddress }).toString();
  world.mailbox.push({
    to: user.email,
    subject: 'Recupera tu acceso a Tendral POS',
    link: link.toString(),
    sentAt: new Date().toISOString(),
  });
}

export function verifyRecovery(world, res, url) {
  const token = url.searchParams.get('token') ?? '';
  const entry = world.recoveryTokens.get(token);
  world.recoveryTokens.delete(token);
  if (!entry || entry.expiresAt < Date.now() || url.searchParams.get('type') !== 'recovery') {
    throw authError(403, 'otp_expired', 'Email link is invalid or has expired');
  }
  const session = issueSession(world, world.usersById.get(entry.userId));
  const fragment = new URLSearchParams({
    access_token: session.access_token,
    expires_at: String(session.expires_at),
    expires_in: String(session.expires_in),
    refresh_token: session.refresh_token,
    token_type: 'bearer',
    type: 'recovery',
  });
  res.writeHead(303, { Location: `${entry.returnAddress}#${fragment}` });
  res.end();
}
