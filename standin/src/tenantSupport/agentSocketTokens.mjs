import { randomBytes } from 'node:crypto';

// The single-use tokens of the agent socket's signed addresses, each bound to
// the user and tenant it was issued for and valid ten minutes.

export const conversationTokenLifetimeMs = 10 * 60 * 1000;

export function issueConversationToken(tokens, { userId, tenantId }, nowMs = Date.now()) {
  const token = randomBytes(24).toString('base64url');
  tokens.set(token, { userId, tenantId, expiresAtMs: nowMs + conversationTokenLifetimeMs });
  return token;
}

// The grant of a token, used up by this call; null for an unknown, used or expired one.
export function redeemConversationToken(tokens, token, nowMs = Date.now()) {
  const grant = typeof token === 'string' ? tokens.get(token) : undefined;
  if (!grant) return null;
  tokens.delete(token);
  return grant.expiresAtMs > nowMs ? grant : null;
}
