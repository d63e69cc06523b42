import Negotiator from 'negotiator';
import { pipeline } from 'node:stream';
import { answerEncoders } from './answerEncoders.mjs';
import { compressedAnswer } from './compressedAnswers.mjs';
import { holdsLongList, jsonSlices } from './jsonSlices.mjs';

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
// nothing from it and stay plain.
export const compressedFromCharacters = 1024;
const encodingNames = Object.keys(answerEncoders);

// An answer holding a list this long goes out in slices of this many records,
// compressed beside the event loop: its first bytes leave while the rest is
// still being written. Other requests are served between its slices; each
// record is written whole.
const slicedFromRecords = 1000;
const recordsPerSlice = 500;

// A throwaway answer (server.mjs) has no request to negotiate with.
const negotiatedEncoding = (req) => new Negotiator(req).encoding(encodingNames, { preferred: encodingNames });

async function sendSlices(res, body, compressed) {
  try {
    for (const slice of jsonSlices(body, recordsPerSlice)) {
      if (compressed.dropped) return;
      compressed.write(slice);
      await new Promise((resolve) => setImmediate(resolve));
    }
    compressed.end();
  } catch (error) {
    // The status has left already: all that is left to say is that the answer broke off.
    res.destroy(error);
  }
}

export function sendJson(res, status, body) {
  const headers = { 'Content-Type': 'application/json; charset=utf-8' };
  if (res.req) headers.Vary = [res.getHeader('Vary'), 'Accept-Encoding'].filter(Boolean).join(', ');
  if (res.req && holdsLongList(body, slicedFromRecords)) {
    const encoding = negotiatedEncoding(res.req);
    if (encoding) {
      res.writeHead(status, { ...headers, 'Content-Encoding': encoding });
      return void sendSlices(res, body, compressedAnswer(res, encoding));
    }
  }
  const text = body === undefined ? '' : JSON.stringify(body);
  const encoding = res.req && text.length >= compressedFromCharacters ? negotiatedEncoding(res.req) : undefined;
  if (!encoding) {
    res.writeHead(status, headers);
    res.end(text);
    return;
  }
  res.writeHead(status, { ...headers, 'Content-Encoding': encoding });
  const encoder = answerEncoders[encoding]();
  // A caller that hangs up mid-answer ends the stream; there is nobody left to tell.
  pipeline(encoder, res, () => {});
  encoder.end(text);
}

// The error form the web application reads: {"error": {"message": text}}.
export function sendError(res, status, message) {
  sendJson(res, status, { error: { message } });
}
