import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// The stand-in the suite starts, and its fixture (the only place its passwords live).
export const standinPort = 8787;
export const standinOrigin = `http://127.0.0.1:${standinPort}`;
export const fixturePath = fileURLToPath(new URL('../../../standin/fixtures/demo-tenant.json', import.meta.url));

export interface FixtureUser {
  id: string;
  email: string;
  username: string;
  // The person's name, as a transfer names who made it.
  name: string;
  password: string;
  memberships: { tenantId: string; role: string }[];
}

const fixture = JSON.parse(readFileSync(fixturePath, 'utf8')) as {
  publishableKey: string;
  users: FixtureUser[];
  tenants: { id: string; name: string }[];
};
export const standinPublishableKey = fixture.publishableKey;
// The operator of the demo tenant, the owner of another tenant, and the demo
// tenant's owner, who also belongs to that other tenant.
export const [demoUser, otherTenantOwner, demoOwner] = fixture.users as [FixtureUser, FixtureUser, FixtureUser];
export const demoTenantId = demoUser.memberships[0]!.tenantId;
export const [demoTenant, otherTenant] = fixture.tenants as [{ id: string; name: string }, { id: string; name: string }];

async function control(method: string, path: string, body?: unknown): Promise<unknown> {
  const response = await fetch(`${standinOrigin}/__standin/${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`stand-in control ${path} answered ${response.status}`);
  return response.json();
}

// A sale as the stand-in holds it: the answer's figures plus the request id it was recorded under.
export interface HeldSale {
  id: string;
  number: string;
  requestId: string;
  documentType: 'electronic' | 'remittance';
  customerId: string;
  paymentMethodId: string;
  paymentMethodName: string;
  payments: { paymentMethodId: string; amountCop: number; reference: string; isCredit: boolean }[];
  creditPrincipalCop: number;
  notes?: string;
  lines: { productId: string; quantity: number; unitPriceCop: number; discountPercent: number; invoiceDiscountCop: number; lineTaxCop: number; lineTotalCop: number }[];
  invoiceDiscountPercent: number;
  grossTotalCop: number;
  lineDiscountCop: number;
  invoiceDiscountCop: number;
  totalDiscountCop: number;
  subtotalCop: number;
  taxCop: number;
  totalCop: number;
}

export const standin = {
  // Back to the fixture file, or seeded from a whole fixture object.
  reset: (seed?: unknown) => control('POST', 'reset', seed),
  inject: (injection: { path: string; method?: string; status?: number; body?: unknown; emptyBody?: boolean; delayMs?: number; drop?: boolean; times?: number }) =>
    control('POST', 'inject', injection),
  mailbox: async (to: string) =>
    ((await control('GET', `mailbox?to=${encodeURIComponent(to)}`)) as { messages: { to: string; subject: string; link: string | null }[] }).messages,
  // Appends generated products to a tenant's inventory bootstrap; answers the new product count.
  addProducts: async (tenantId: string, count: number) =>
    ((await control('POST', 'products', { tenantId, count })) as { products: number }).products,
  requests: async () => ((await control('GET', 'requests')) as { requests: { method: string; path: string }[] }).requests,
  tenant: (id: string) =>
    control('GET', `tenants?id=${encodeURIComponent(id)}`) as Promise<{
      sales: HeldSale[];
      creditNotes: { id: string; number: string; customerId: string; balanceCop: number }[];
      advances: { accounts: { customer_id: string; balance_cop: number }[]; events: { customer_id: string; kind: string; amount_cop: number; sale_id: string | null }[] };
      receivables: { saleId: string; saleNumber: string; customerId: string; balanceCop: number; dueAt: string }[];
      customers: { id: string; outstandingBalanceCop: number; purchaseCount: number; totalPurchasesCop: number }[];
      // The live catalogue and the stock movements, oldest first.
      products: { id: string; name: string; reference: string; barcode: string; stock: number; locationStock: Record<string, number> }[];
      movements: {
        number: string;
        kind: 'entry' | 'exit';
        locationId: string;
        lines: { productId: string; quantity: number; beforeStock: number; afterStock: number }[];
      }[];
      // Transfers between locations, oldest first.
      transfers: {
        id: string;
        number: number;
        origin_id: string;
        destination_id: string;
        note: string | null;
        lines: { productId: string; quantity: number; originBefore: number; originAfter: number; destinationBefore: number; destinationAfter: number }[];
      }[];
      operations: { operationId: string }[];
      events: { operationId: string; kind: string }[];
      cash: Record<string, { state: string }>;
      // Every shift of every branch, oldest first: its session with the counts, lines and figures it gathered.
      cashShifts: {
        id: string;
        branchId: string;
        status: 'open' | 'closed';
        businessDate: string;
        responsibleName: string;
        openingCountedCop: number;
        countedCashCop: number;
        expectedCashCop: number;
        closingDifferenceCop: number;
        baseForNextDayCop: number;
        bankDepositEnabled: boolean;
        bankDepositCop: number;
        safeguardedCashCop: number;
        openingCounts: Record<string, number> | null;
        closingCounts?: Record<string, number>;
        otherIncome?: { concept: string; amountCop: number }[];
        cashExpenses?: { concept: string; amountCop: number }[];
        sales: { documentCount: number; cashSalesCop: number; totalSalesCop: number };
        collections: { count: number; cashCop: number; totalCop: number };
        documents: { id: string; number: string; totalCop: number }[];
      }[];
      cashJournal: { id: string; session_id: string; kind: string; concept: string; amount_cop: number; voided_at: string | null; is_portfolio_void: boolean }[];
    }>,
};
