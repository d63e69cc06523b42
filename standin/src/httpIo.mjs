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

// One segment of a path as its route reads it; a malformed escape names no route.
export function decodedSegment(segment) {
  try {
    return decodeURIComponent(segment);
  } catch {
    throw new HttpError(404, 'Ruta no encontrada.');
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

export function sendJson(res, status, body) {
  const text = body === undefined ? '' : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8' });
  res.end(text);
}

// The error form the web application reads: {"error": {"message": text}}.
export function sendError(res, status, message) {
  sendJson(res, status, { error: { message } });
}
