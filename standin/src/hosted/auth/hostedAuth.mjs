import { randomBytes, randomUUID } from 'node:crypto';
import { HttpError } from '../../http/httpIo.mjs';
import { bearerToken, signToken, verifyToken } from '../../shared/tokens.mjs';

// The sessions of the hosted authentication service as supabase-js uses them:
// password sign-in, token refresh, the current user, password change and sign-out.

export function userRecord(user) {
  return {
    id: user.id,
    aud: 'authenticated',
    role: 'authenticated',
    email: user.email,
    app_metadata: { provider: 'email', providers: ['email'], ...user.appMetadata },
    user_metadata: {},
    identities: [],
    created_at: '2024-01-01T00:00:00.000Z',
    updated_at: '2024-01-01T00:00:00.000Z',
  };
}

export function authError(status, code, message) {
  const error = new HttpError(status, message);
  error.code = code;
  return error;
}

export function issueSession(world, user, sessionId = startSession(world, user)) {
  const now = Math.floor(Date.now() / 1000);
  const lifetime = world.fixture.tokenLifetimeSeconds ?? 3600;
  const refreshToken = randomBytes(24).toString('base64url');
  world.refreshTokens.set(refreshToken, sessionId);
  const accessToken = signToken({
    sub: user.id,
    email: user.email,
    aud: 'authenticated',
    role: 'authenticated',
    session_id: sessionId,
    app_metadata: userRecord(user).app_metadata,
    iat: now,
    exp: now + lifetime,
  });
  return {
    access_token: accessToken,
    token_type: 'bearer',
    expires_in: lifetime,
    expires_at: now + lifetime,
    refresh_token: refreshToken,
    user: userRecord(user),
  };
}

// The signed-in user of a request's bearer token, or null (also after sign-out).
export function authenticatedUser(world, req) {
  const claims = verifyToken(bearerToken(req));
  if (!claims || !world.sessions.has(claims.session_id)) return null;
  return world.usersById.get(claims.sub) ?? null;
}

function startSession(world, user) {
  const sessionId = randomUUID();
  world.sessions.set(sessionId, { userId: user.id });
  return sessionId;
}

export function passwordSignIn(world, body) {
  const email = String(body.email ?? '').trim().toLowerCase();
  const user = world.usersByEmail.get(email);
  if (!user || user.password !== body.password) {
    throw authError(400, 'invalid_credentials', 'Invalid login credentials');
  }
  return issueSession(world, user);
}

// The password change of the signed-in user (also the last step of a recovery).
export function updateUser(world, req, body) {
  const user = authenticatedUser(world, req);
  if (!user) throw authError(401, 'session_not_found', 'Session from session_id claim in JWT does not exist');
  if (body.password !== undefined) {
    if (typeof body.password !== 'string' || body.password.length < 6) {
      throw authError(422, 'weak_password', 'Password should be at least 6 characters.');
    }
    if (body.password === user.password) {
      throw authError(422, 'same_password', 'New password should be different from the old password.');
    }
    user.password = body.password;
  }
  return userRecord(user);
}

export function refresh(world, body) {
  const sessionId = world.refreshTokens.get(body.refresh_token);
  const session = sessionId && world.sessions.get(sessionId);
  if (!session) throw authError(400, 'refresh_token_not_found', 'Invalid Refresh Token: Refresh Token Not Found');
  world.refreshTokens.delete(body.refresh_token);
  return issueSession(world, world.usersById.get(session.userId), sessionId);
}

export function signOut(world, req, scope) {
  const claims = verifyToken(bearerToken(req));
  if (!claims) throw authError(401, 'bad_jwt', 'invalid JWT');
  const ended = scope === 'global'
    ? [...world.sessions].filter(([, session]) => session.userId === claims.sub).map(([id]) => id)
    : [claims.session_id];
  for (const id of ended) world.sessions.delete(id);
  for (const [token, id] of world.refreshTokens) if (ended.includes(id)) world.refreshTokens.delete(token);
}
