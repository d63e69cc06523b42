import { decodedSegment } from './httpIo.mjs';

// A service's endpoints are a list of entries, each a method, a path pattern
// and a handler, tried in order: the first whose method and pattern fit the
// request answers it. In a pattern, ":name" takes one non-empty segment (any
// segment, empty too, in an entry marked `emptyParams`); a final "*" takes
// whatever follows the text before it, nothing included.
// Method "*" fits any method. An entry marked `unlisted` only refuses a path
// (a guard or a "not found" kept ahead of a broader pattern), so the list of
// endpoints leaves it out; one whose handler serves a registry of names lists
// them through `listedAs`.

export const endpoint = (method, path, handler, options = {}) => ({ method, path, handler, ...options });

function segmentsMatch(pattern, pathname, emptyParams) {
  const wanted = pattern.split('/');
  const given = pathname.split('/');
  if (wanted.length !== given.length) return undefined;
  const raw = {};
  for (const [index, part] of wanted.entries()) {
    if (part.startsWith(':')) {
      if (given[index] === '' && !emptyParams) return undefined;
      raw[part.slice(1)] = given[index];
    } else if (part !== given[index]) {
      return undefined;
    }
  }
  return raw;
}

function patternMatch({ path, emptyParams }, pathname) {
  if (path.endsWith('*')) return pathname.startsWith(path.slice(0, -1)) ? {} : undefined;
  return segmentsMatch(path, pathname, emptyParams);
}

// Each parameter is decoded when the handler reads it, so the checks a handler
// makes before reading one answer first, and a malformed escape names no route.
function decodedOnRead(raw) {
  const params = {};
  for (const [name, segment] of Object.entries(raw)) {
    Object.defineProperty(params, name, { enumerable: true, get: () => decodedSegment(segment) });
  }
  return params;
}

// The first entry fitting the request with its parameters, or undefined.
export function findEndpoint(table, method, pathname) {
  for (const entry of table) {
    if (entry.method !== '*' && entry.method !== method) continue;
    const raw = patternMatch(entry, pathname);
    if (raw) return { entry, params: decodedOnRead(raw) };
  }
  return undefined;
}

// "METHOD path" of every listed entry, in the table's order.
export const listedEndpoints = (table) =>
  table.filter((entry) => !entry.unlisted).flatMap((entry) => entry.listedAs?.() ?? [`${entry.method} ${entry.path}`]);
