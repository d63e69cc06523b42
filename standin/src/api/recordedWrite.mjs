import { applyWrite } from '../shared/business.mjs';

// A write the web application sends with a request id: applied once, and a
// retry of the same id answers the first result.
export const recordedWrite = (kind) => ({ tenant, user, body }) => applyWrite(tenant, kind, body, user);
