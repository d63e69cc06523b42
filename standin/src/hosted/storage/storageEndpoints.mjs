import { endpoint } from '../../http/router.mjs';
import { authenticatedDownload, download, objectAddress, sign, storageError, upload } from './storageBuckets.mjs';

// The storage service under /storage/v1/object/. The object's address is
// read first, so an unknown bucket or a bad path is refused before anything
// else; then every call but the download through a signed address needs the
// project's publishable key.

const withAddress = (handler, { keyed = true } = {}) => (call) => {
  const address = objectAddress(call.url);
  if (keyed && call.req.headers.apikey !== call.world.fixture.publishableKey) throw storageError(401, 401, 'No API key found in request');
  return handler(call, address);
};

export const storageEndpoints = [
  // A signed address is opened by the browser itself (an image), without the key.
  endpoint('GET', '/storage/v1/object/sign/*', withAddress(({ world, res, url }, address) => download(world, res, address, url), { keyed: false })),
  endpoint('POST', '/storage/v1/object/sign/*', withAddress(({ world, req, res, body }, address) => sign(world, req, res, address, body))),
  endpoint('POST', '/storage/v1/object/*', withAddress(({ world, req, res, raw }, address) => upload(world, req, res, address, raw))),
  endpoint('GET', '/storage/v1/object/*', withAddress(({ world, req, res }, address) => authenticatedDownload(world, req, res, address))),
  endpoint('*', '/storage/v1/object/*', withAddress(() => {
    throw storageError(405, 405, 'method not allowed');
  }), { unlisted: true }),
];
