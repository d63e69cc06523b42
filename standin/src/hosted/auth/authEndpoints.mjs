import { sendJson } from '../../http/httpIo.mjs';
import { endpoint } from '../../http/router.mjs';
import { authError, authenticatedUser, passwordSignIn, refresh, signOut, updateUser, userRecord } from './hostedAuth.mjs';
import { requestRecovery, verifyRecovery } from './passwordRecovery.mjs';

// The hosted authentication service under /auth/v1/. Every call but the
// recovery link needs the project's publishable key, checked before the path
// is known.

const keyed = (handler) => (call) => {
  if (call.req.headers.apikey !== call.world.fixture.publishableKey) throw authError(401, 'no_api_key', 'No API key found in request');
  return handler(call);
};

export const authEndpoints = [
  // The link of a recovery mail is opened by the browser itself, without the key.
  endpoint('GET', '/auth/v1/verify', ({ world, res, url }) => verifyRecovery(world, res, url)),
  ...[
    endpoint('POST', '/auth/v1/token', ({ world, res, url, body }) => {
      const grant = url.searchParams.get('grant_type');
      if (grant === 'password') return sendJson(res, 200, passwordSignIn(world, body));
      if (grant === 'refresh_token') return sendJson(res, 200, refresh(world, body));
      throw authError(400, 'unsupported_grant_type', 'unsupported grant type');
    }),
    endpoint('GET', '/auth/v1/user', ({ world, req, res }) => {
      const user = authenticatedUser(world, req);
      if (!user) throw authError(403, 'session_not_found', 'Session from session_id claim in JWT does not exist');
      return sendJson(res, 200, userRecord(user));
    }),
    endpoint('PUT', '/auth/v1/user', ({ world, req, res, body }) => sendJson(res, 200, updateUser(world, req, body))),
    endpoint('POST', '/auth/v1/recover', ({ world, res, url, body }) => {
      requestRecovery(world, url, body);
      return sendJson(res, 200, {});
    }),
    endpoint('POST', '/auth/v1/logout', ({ world, req, res, url }) => {
      signOut(world, req, url.searchParams.get('scope') ?? 'global');
      res.writeHead(204);
      return res.end();
    }),
    endpoint('*', '/auth/v1/*', () => {
      throw authError(404, 'not_found', 'not found');
    }, { unlisted: true }),
  ].map((entry) => ({ ...entry, handler: keyed(entry.handler) })),
];
