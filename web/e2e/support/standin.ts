import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { appOrigin } from './workerOrigins';

// The stand-in the suite starts, and its fixture (the only place its passwords live).
export const standinPort = 8787;
export const standinOrigin = `http://127.0.0.1:${standinPort}`;
// The same process answers as the tenant-support service, with its conversation agent's socket.
export const tenantSupportPort = 3100;
export const tenantSupportOrigin = `http://127.0.0.1:${tenantSupportPort}`;
export const fixturePath = fileURLToPath(new URL('../../../standin/fixtures/demo-tenant.json', import.meta.url));

export interface FixtureUser {
  id: string;
  email: string;
  username: string;
  // The person's name, as the operator list and a transfer show it.
  displayName: string;
  password: string;
  memberships: { tenantId: string; role: string }[];
}

export interface FixtureTenant {
  id: string;
  name: string;
  commercialBootstrap: { billingProfile: Record<string, string | number>; branches: { id: string; name: string }[] };
}

export const fixture = JSON.parse(readFileSync(fixturePath, 'utf8')) as {
  publishableKey: string;
  users: FixtureUser[];
  tenants: FixtureTenant[];
  rolePermissions: { role_key: string; permission_key: string }[];
};
export const standinPublishableKey = fixture.publishableKey;
// The operator of the demo tenant, the owner of another tenant, the demo
// tenant's owner, who also belongs to that other tenant, a platform
// administrator of the demo tenant in a role granted "tenant.manage", and a
// second operator of the demo tenant whose e-mail is still a synthetic alias.
export const [demoUser, otherTenantOwner, demoOwner, supportUser, aliasOperator] = fixture.users as [FixtureUser, FixtureUser, FixtureUser, FixtureUser, FixtureUser];
export const demoTenantId = demoUser.memberships[0]!.tenantId;
export const [demoTenant, otherTenant] = fixture.tenants as [FixtureTenant, FixtureTenant];

/**
 * A call of the tests to the stand-in, naming the worker's app origin as the worker's pages do,
 * so that it reads and changes the same data as they.
 */
export function callStandin(path: string, init: RequestInit = {}): Promise<Response> {
  const headers = new Headers(init.headers);
  headers.set('Origin', appOrigin);
  return fetch(`${standinOrigin}${path}`, { ...init, headers });
}

async function control(method: string, path: string, body?: unknown): Promise<unknown> {
  const response = await callStandin(`/__standin/${path}`, {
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

// A catalogue of generated products in place of a tenant's products: the named
// price lists are added, and `pricedInEveryList` products get a price in every list.
export interface GeneratedCatalogue {
  tenantId: string;
  products: number;
  pricedInEveryList: number;
  extraPriceLists?: string[];
}

export interface CatalogOptionHeld {
  id: string;
  name: string;
  isDefault: boolean;
}

// What the settings page writes, as the stand-in holds it.
export interface HeldSettings {
  billingProfile: Record<string, string | number>;
  creditSettings: { enabled: boolean; paymentMethodId?: string; termDays: number; paymentPlan: string; installmentCount: number } & Record<string, unknown>;
  invoicePriceRules: { id: string; productId: string; sourcePriceListId: string; targetPriceListId: string; minimumQuantity: number; active: boolean }[];
  repeatedProductLineBehavior: 'merge' | 'separate';
  cashSettings: { requireCashierHandoff: boolean; allowCashierOpenClose: boolean; allowCashDifference: boolean; allowSalesWithoutOpenCash: boolean };
  branches: CatalogOptionHeld[];
  locations: CatalogOptionHeld[];
  sellers: CatalogOptionHeld[];
  paymentMethods: CatalogOptionHeld[];
}

// The tenant's electronic invoicing as held: the protected values by name only.
export interface HeldDian {
  fields: Record<string, unknown>;
  storedSecrets: string[];
  connectorServiceConfigured: boolean;
  run: { status: string; acceptedDocuments: number; totalDocuments: number } | null;
  numbering: { emissionEnabled: boolean; habilitationAccepted: boolean; currentCounter: number; currentPrefix: string; resolutions: { prefix: string; nextNumber: number; isSelected: boolean }[] };
  documents: { id: string; file_name: string; upload_status: string; content_sha256: string; prefix: string | null; range_from: number | null; range_to: number | null }[];
  storedFiles: { key: string; contentType: string; cacheControl: string; size: number }[];
}

// The conversation agent's next turn: phrase the tool's answer (the default), echo it, stay
// silent, send an error event, reply and then close with 1011, ask the tool another question,
// or reply naming a vendor.
export type AgentTurn =
  | { kind: 'rephrase' | 'echo' | 'silent' | 'close' | 'vendor' }
  | { kind: 'error'; message: string }
  | { kind: 'tool-question'; question: string };

export interface AgentSocketEntry {
  id: number;
  conversationId: string | null;
  userId: string | null;
  tenantId: string | null;
  authorised: boolean;
  query: { source: string | null; version: string | null };
  protocol: string;
  openedAt: string;
  closedAt: string | null;
  closeCode: number | null;
  closedBy: 'agent' | 'client' | null;
}

// What the tenant-support stand-in saw since the last reset, oldest first.
export interface AgentLog {
  addresses: { userId: string; tenantId: string; at: string }[];
  questions: { userId: string; tenantId: string; question: string; module: string | null; context: Record<string, unknown> | null; at: string }[];
  sockets: AgentSocketEntry[];
  messages: { socketId: number; direction: 'in' | 'out'; type: string | null; body: Record<string, unknown>; at: string }[];
  toolCalls: { socketId: number; toolCallId: string; question: string; result: string | null }[];
  contextualUpdates: { socketId: number; text: string | null }[];
  transcriptions: { userId: string; tenantId: string; size: number; mimeType: string; container: 'webm' | 'mp4' | 'ogg'; at: string }[];
  speech: { textLength: number; bytes: number; at: string }[];
}

export interface StoredFeedback {
  id: string;
  incident_id: string | null;
  userId: string;
  kind: 'helpful' | 'not_helpful' | 'bug';
  scope: 'tenant_specific' | 'product_general' | null;
  description: string | null;
  module: string;
  page: string;
  occurred_at: string;
  app_version: string | null;
  correlation_id: string | null;
  receivedAt: string;
}

export const standin = {
  // The tenant-support service and its agent; a reset clears all of it.
  assistant: {
    // Queues one turn; each message the agent receives takes the next one.
    nextAgentTurn: (turn: AgentTurn) => control('POST', 'assistant/agent-turns', turn),
    log: () => control('GET', 'assistant/log') as Promise<AgentLog>,
    feedback: async (tenantId: string) =>
      ((await control('GET', `assistant/feedback?tenantId=${encodeURIComponent(tenantId)}`)) as { feedback: StoredFeedback[] }).feedback,
    // Queues the texts the next transcriptions answer (afterwards "¿Cómo van mis ventas?").
    scriptTranscripts: (texts: string[]) => control('POST', 'assistant/transcripts', { texts }),
  },
  // Back to the fixture file, or seeded from a whole fixture object; a catalogue
  // replaces one tenant's products afterwards.
  reset: (seed?: { catalogue?: GeneratedCatalogue; [key: string]: unknown }) => control('POST', 'reset', seed),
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
      cash: Record<string, { state: string; initialBalanceCop: number; initialBalanceConfigured: boolean }>;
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
      settings: HeldSettings;
      dian: HeldDian;
      // The operator accounts as the owner lists them, their switches as stored, and what the sales reports show them.
      operators: { userId: string; displayName: string; username: string; email: string; hasRecoveryEmail: boolean }[];
      operatorModules: Record<string, boolean>;
      reportPermissions: { operatorsCanViewTeamSales: boolean; operatorsCanViewOtherBranches: boolean; branches: { userId: string; branchId: string }[] };
    }>,
};
