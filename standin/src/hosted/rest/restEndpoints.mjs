import { restError } from '../../http/httpIo.mjs';
import { endpoint } from '../../http/router.mjs';
import { answerTable, callProcedure, procedureEndpoints, tableEndpoints } from './restTables.mjs';

// The hosted data service under /rest/v1/: one handler reads the procedure or
// the table the path names from its registry, so an unknown name and a method
// a table does not take answer PostgREST's own errors. Every call needs the
// project's publishable key first.

const keyed = (handler) => (call) => {
  if (call.req.headers.apikey !== call.world.fixture.publishableKey) throw restError(401, 'PGRST301', 'No API key found in request');
  return handler(call);
};

export const restEndpoints = [
  endpoint('*', '/rest/v1/rpc/*', keyed(callProcedure), { listedAs: procedureEndpoints }),
  endpoint('*', '/rest/v1/*', keyed(answerTable), { listedAs: tableEndpoints }),
];
