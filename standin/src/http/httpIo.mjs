import Negotiator from 'negotiator';
import { pipeline } from 'node:stream';
import { constants, createBrotliCompress, createGzip } from 'node:zlib';

// Reading requests and writing JSON answers.

export class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

// An error in the form the hosted data service answers, as supabase-js reads it.
export function restError(status, code, message) {
  const error = new HttpError(status, message);
  error.rest = { code, message, details: null, hint: null };
  return error;
}

// The answer to a path no endpoint serves.
export function routeNotFound() {
  throw new HttpError(404, 'Ruta no encontrada.');
}

// One segment of a path as its route reads it; a malformed escape names no route.
export function decodedSegment(segment) {
  try {
    return decodeURIComponent(segment);
  } catch {
    return routeNotFound();
  }
}

export async function readBody(req) {
  const chunks = [];
  for await (const chunk of req) chunks.push(chunk);
  return Buffer.concat(chunks);
}

export function parseJsonBody(text) {
  if (!text) return {};
  try {
    return JSON.parse(text);
  } catch {
    throw new HttpError(400, 'El cuerpo de la solicitud no es JSON válido.');
  }
}

// As a server in front of the real API does: answers from this size on travel
// compressed when the caller accepts it (brotli before gzip), smaller ones gain
// nothing from it and stay plain. Both encoders run at their quickest level,
// since every answer is made afresh.
export const compressedFromCharacters = 1024;
const encoders = {
  br: () => createBrotliCompress({ params: { [constants.BROTLI_PARAM_QUALITY]: 1 } }),
  gzip: () => createGzip({ level: 1 }),
};
const encodingNames = Object.keys(encoders);

// A throwaway answer (server.mjs) has no request to negotiate with.
function encodingOf(req, text) {
  if (!req || text.length < compressedFromCharacters) return undefined;
  return new Negotiator(req).encoding(encodingNames, { preferred: encodingNames });
}

export function sendJson(res, status, body) {
  const text = body === undefined ? '' : JSON.stringify(body);
  const headers = { 'Content-Type': 'application/json; charset=utf-8' };
  if (res.req) headers.Vary = [res.getHeader('Vary'), 'Accept-Encoding'].filter(Boolean).join(', ');
  const encoding = encodingOf(res.req, text);
  if (!encoding) {
    res.writeHead(status, headers);
    res.end(text);
    return;
  }
  res.writeHead(status, { ...headers, 'Content-Encoding': encoding });
  const encoder = encoders[encoding]();
  // A caller that hangs up mid-answer ends the stream; there is nobody left to tell.
  pipeline(encoder, res, () => {});
  encoder.end(text);
}

// The error form the web application reads: {"error": {"message": text}}.
export function sendError(res, status, message) {
  sendJson(res, status, { error: { message } });
}
