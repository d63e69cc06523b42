import { apiEndpoints } from './api/apiEndpoints.mjs';
import { controlEndpoints } from './controls/controlEndpoints.mjs';
import { hostedEndpoints } from './hosted/hostedEndpoints.mjs';
import { listedEndpoints } from './http/router.mjs';
import { tenantSupportEndpoints } from './tenantSupport/tenantSupportEndpoints.mjs';

// The endpoints of every service as the README lists them, read from the
// services' own tables in the order they are matched.

const services = [
  ['The remote API server (main port)', apiEndpoints],
  ['The hosted service (main port)', hostedEndpoints],
  ['The tenant-support service (its own port)', tenantSupportEndpoints],
  ['Test controls (main port, with `STANDIN_TEST_CONTROLS=1`)', controlEndpoints],
];

export function endpointListMarkdown() {
  return services.map(([title, table]) => [`#### ${title}`, '', ...listedEndpoints(table).map((line) => `- \`${line}\``)].join('\n')).join('\n\n');
}
