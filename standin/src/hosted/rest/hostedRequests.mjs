import { canonicalJson } from '../../shared/canonicalJson.mjs';
import { restError } from '../../http/httpIo.mjs';

// Money procedures of the hosted service run once per request id: the same
// arguments again answer the first result (a retry after a lost answer),
// other arguments under a known id are refused with the procedure's code.

export const refuse = (code) => {
  throw restError(400, 'P0001', code);
};

// family: the procedures sharing one space of ids; codes: { missing, conflict }; run throws to change nothing.
export function oncePerRequest(tenant, family, args, codes, run) {
  const requestId = args?.p_request_id;
  if (typeof requestId !== 'string' || !requestId.trim()) refuse(codes.missing);
  const key = `${family}:${requestId}`;
  const content = canonicalJson(args);
  const earlier = tenant.hostedRequests.get(key);
  if (earlier) {
    if (earlier.content !== content) refuse(codes.conflict);
    return structuredClone(earlier.answer);
  }
  const answer = run();
  tenant.hostedRequests.set(key, { content, answer: structuredClone(answer) });
  return answer;
}
