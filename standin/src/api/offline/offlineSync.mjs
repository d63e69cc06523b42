import { HttpError } from '../../http/httpIo.mjs';
import { applyWrite, writeKinds } from '../../shared/business.mjs';

// The server side of the desktop outbox: each pushed operation is applied once
// by its id and appended to the tenant's event log, whose integer cursor the
// pull pages follow.

export function registerDevice(tenant, body) {
  if (typeof body.deviceId !== 'string' || !body.deviceId) throw new HttpError(400, 'Falta el identificador del equipo.');
  const device = { deviceId: body.deviceId, name: body.name, platform: body.platform, registeredAt: new Date().toISOString() };
  tenant.devices.set(body.deviceId, device);
  return { device };
}

function pushOne(tenant, operation, user) {
  const known = tenant.operations.get(operation?.id);
  if (known) {
    return known.payloadHash === operation.payloadHash
      ? { operationId: operation.id, status: 'duplicate', serverResult: known.serverResult }
      : { operationId: operation.id, status: 'rejected', message: 'La operación ya se recibió con otro contenido.' };
  }
  if (typeof operation?.id !== 'string' || !writeKinds.includes(operation.kind) || typeof operation.payload !== 'object') {
    return { operationId: String(operation?.id ?? ''), status: 'rejected', message: 'Operación no válida.' };
  }
  let serverResult;
  try {
    serverResult = applyWrite(tenant, operation.kind, operation.payload, user, { operationId: operation.id, occurredAt: operation.occurredAt });
  } catch (error) {
    if (!(error instanceof HttpError)) throw error;
    return { operationId: operation.id, status: 'rejected', message: error.message };
  }
  const aggregateVersion = (tenant.aggregateVersions.get(operation.aggregateKey) ?? 0) + 1;
  tenant.aggregateVersions.set(operation.aggregateKey, aggregateVersion);
  const cursor = tenant.events.length + 1;
  tenant.events.push({
    cursor,
    operationId: operation.id,
    deviceId: operation.deviceId,
    kind: operation.kind,
    aggregateKey: operation.aggregateKey,
    payload: operation.payload,
    aggregateVersion,
    serverResult,
  });
  tenant.operations.set(operation.id, { payloadHash: operation.payloadHash, serverResult, cursor, deviceId: operation.deviceId });
  // No cursor in the answer: the device's pull cursor must still pass over the
  // events of other devices logged before this one.
  return { operationId: operation.id, status: 'applied', serverResult };
}

export function push(tenant, body, user) {
  if (!Array.isArray(body.operations)) throw new HttpError(400, 'Faltan las operaciones.');
  return { results: body.operations.map((operation) => pushOne(tenant, operation, user)) };
}

export function pull(tenant, searchParams) {
  const cursor = Number(searchParams.get('cursor') ?? 0);
  const limit = Math.min(Math.max(Number(searchParams.get('limit') ?? 100), 1), 1000);
  if (!Number.isSafeInteger(cursor) || cursor < 0) throw new HttpError(400, 'Cursor no válido.');
  const after = tenant.events.filter((event) => event.cursor > cursor);
  const page = after.slice(0, limit);
  return {
    // Each change names the operation and device it was logged for, so that a
    // device can tell its own echo from another till's work.
    events: page.map(({ kind, aggregateKey, payload, aggregateVersion, serverResult, operationId, deviceId }) => ({
      kind,
      aggregateKey,
      payload,
      aggregateVersion,
      serverResult,
      operationId,
      deviceId,
    })),
    hasMore: after.length > page.length,
    nextCursor: page.length ? page[page.length - 1].cursor : cursor,
  };
}
