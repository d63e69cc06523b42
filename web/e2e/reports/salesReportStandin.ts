import { demoOwner, demoTenantId, demoUser, fixture, callStandin, standin } from '../support/standin';

// The stand-in's records behind the sales report: a demo seed without the generated history
// and with three known returns, the generated history as held, and the history control.

const bogotaDay = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' });

/** The Bogota calendar date some days before today. */
export const daysAgo = (days: number) => bogotaDay.format(new Date(Date.now() - days * 86_400_000));

export interface HeldReportSale {
  id: string;
  number: string;
  status: string;
  soldAt: string;
  documentType: 'electronic' | 'remittance';
  totalCop: number;
  totalQuantity: number;
  lines: { quantity: number }[];
}

export interface HeldReportReturn {
  id: string;
  number: string;
  createdAt: string;
  totalCop: number;
}

export async function heldSalesHistory(): Promise<{ sales: HeldReportSale[]; returns: HeldReportReturn[] }> {
  return ((await standin.tenant(demoTenantId)) as unknown as { salesHistory: { sales: HeldReportSale[]; returns: HeldReportReturn[] } }).salesHistory;
}

/** Replaces the demo tenant's generated history; answers its first and last day and its counts. */
export async function generateSalesHistory(options: { days: number; sales: number; lines: number; returns: number; cancelled?: number; seed: number }) {
  const response = await callStandin('/__standin/sales-history', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ tenantId: demoTenantId, ...options }),
  });
  if (!response.ok) throw new Error(`the stand-in refused the sales history: ${response.status}`);
  return (await response.json()) as { from: string; to: string; sales: number; lines: number; returns: number };
}

// Returns of FE-000045 yesterday, of the 40-day-old credit sale R-000101 three days ago and
// one without a sale in Sede Chapinero five days ago.
const knownReturns = [
  { id: 'return-fe', number: 'DEV-000201', createdDaysAgo: 1, createdByUserId: demoUser.id, creditNoteNumber: 'NC-000201', saleId: 'sale-fe-000045', branchId: 'branch-chapinero', locationId: 'location-bodega', customerId: 'customer-lucia', reason: 'defective', lines: [{ productId: 'product-cafe', quantity: 1, unitValueCop: 3333 }] },
  { id: 'return-old', number: 'DEV-000202', createdDaysAgo: 3, createdByUserId: demoOwner.id, creditNoteNumber: 'NC-000202', saleId: 'sale-r-000101', branchId: 'branch-centro', locationId: 'location-bodega', customerId: 'customer-lucia', reason: 'changed_mind', lines: [{ productId: 'product-arroz', quantity: 2, unitValueCop: 2500 }] },
  { id: 'return-manual', number: 'DEV-000203', createdDaysAgo: 5, createdByUserId: demoUser.id, creditNoteNumber: 'NC-000203', branchId: 'branch-chapinero', locationId: 'location-bodega', customerId: 'customer-marta', reason: 'other', lines: [{ productId: 'product-jabon', quantity: 1, unitValueCop: 6900 }] },
];

const correctionSeeds = new Set(['sale-rem-000110', 'sale-rem-000111', 'sale-rem-000112']);

/**
 * The fixture's own earlier sales (REM-000101 six days ago, FE-000045 four, the cancelled
 * REM-000102 two, the credit remittances 10 to 50) with the known returns and no generated history.
 */
export function resetToKnownRecords(operatorModules?: Record<string, boolean>) {
  const [demo, ...others] = fixture.tenants as unknown as Record<string, unknown>[];
  const { salesHistory: _history, ...plain } = demo!;
  // The remittances seeded to be corrected or voided are not among the known records.
  const sales = (plain.sales as { id: string }[]).filter((sale) => !correctionSeeds.has(sale.id));
  return standin.reset({
    ...fixture,
    tenants: [{ ...plain, sales, salesReturns: knownReturns }, ...others],
    ...(operatorModules ? { operatorModules: { [demoTenantId]: operatorModules } } : {}),
  });
}

/** The report's answer as the demo owner reads it, to alter before injecting it. */
export async function reportAnswer(query: { from: string; to: string }): Promise<Record<string, unknown> & { sales: unknown[] }> {
  const login = await callStandin('/v1/auth/username-login', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ username: demoOwner.username, password: demoOwner.password }),
  });
  const { accessToken } = (await login.json()) as { accessToken: string };
  const answer = await callStandin(`/v1/reports/sales?${new URLSearchParams(query)}`, {
    headers: { Authorization: `Bearer ${accessToken}`, 'x-tenant-id': demoTenantId },
  });
  if (!answer.ok) throw new Error(`the stand-in refused the report: ${answer.status}`);
  return (await answer.json()) as Record<string, unknown> & { sales: unknown[] };
}
