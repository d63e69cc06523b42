// Suites that run side by side each serve the app from an origin of their own
// and name it in STANDIN_WORLD_ORIGINS: each such origin gets a world (and an
// assistant state) of its own, so one suite's reset or seeded data never meets
// another's. Every other caller shares the main world.

export function separateWorldOrigins() {
  return (process.env.STANDIN_WORLD_ORIGINS ?? '')
    .split(',')
    .map((origin) => origin.trim())
    .filter(Boolean);
}

function originOf(address) {
  try {
    return new URL(address).origin;
  } catch {
    return null;
  }
}

// Browsers send Origin on cross-origin fetches and sockets but not on an image
// or a link, which still carry the page's origin as their Referer; a link
// opened from a mail carries neither but names the app it returns to.
function callerOrigin(req) {
  const origin = req.headers.origin;
  if (typeof origin === 'string' && origin !== 'null') return origin;
  const returnAddress = new URL(req.url ?? '/', 'http://stand-in').searchParams.get('redirect_to');
  return originOf(req.headers.referer ?? '') ?? originOf(returnAddress ?? '');
}

// `fresh()` makes what one world holds; the answer finds the holder of a
// request's world, which a reset fills afresh in place.
export function worldsByOrigin(fresh, origins) {
  const main = fresh();
  const separate = new Map(origins.map((origin) => [origin, fresh()]));
  return (req) => separate.get(callerOrigin(req)) ?? main;
}
