import { endpoint } from '../../http/router.mjs';
import { salesReport, salesReportInventory } from './salesReports.mjs';

export const reportEndpoints = [
  endpoint('GET', '/v1/reports/sales', ({ tenant, user, url }) => salesReport(tenant, user, url.searchParams)),
  endpoint('GET', '/v1/reports/sales/inventory', ({ tenant, user }) => salesReportInventory(tenant, user)),
];
