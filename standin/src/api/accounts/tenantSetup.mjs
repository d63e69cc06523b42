import { createHash, randomUUID } from 'node:crypto';
import { createTenantBusiness } from '../../shared/business.mjs';
import { canonicalJson } from '../../shared/canonicalJson.mjs';
import { issueSession } from '../../hosted/auth/hostedAuth.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { checkedSetupRequest } from './tenantSetupRequest.mjs';
import { userByLogin } from '../../shared/world.mjs';

// The self-service creation of a tenant with its first users, answered with a
// session of its Dirección user. A retry after a lost answer must not make a
// second tenant: the identical body answers the tenant it already created.

const defaultPalette = {
  accent_color: '#0A7DB8',
  accent_dark_color: '#0B3657',
  accent_hover_color: '#075F8D',
  accent_soft_color: '#E8F5FB',
  border_color: '#D8E0E8',
  muted_color: '#627083',
  sidebar_color: '#172333',
  sidebar_deep_color: '#0C141F',
  success_color: '#287A58',
  surface_color: '#F5F7FA',
  surface_muted_color: '#EDF1F5',
  text_color: '#101C2C',
  logo_path: null,
  tax_id: null,
};

const defaultOperatorModules = {
  sales: true,
  orders: true,
  returns: true,
  customers: true,
  portfolioPaymentVoids: false,
  advances: true,
  cash: true,
  inventory: false,
  inventoryMovements: false,
  inventoryTransfers: false,
  catalog: false,
  salesReports: false,
};

const ownCreditName = 'Crédito propio';

// Only a digest of the body is kept: it holds the users' passwords.
const contentDigest = (request) => createHash('sha256').update(canonicalJson(request)).digest('hex');

function slugOf(name) {
  return (
    name
      .normalize('NFD')
      .replace(/\p{M}/gu, '')
      .toLowerCase()
      .replace(/[^a-z0-9]+/g, '-')
      .replace(/^-+|-+$/g, '') || 'negocio'
  );
}

function uniqueSlug(world, name) {
  const taken = new Set([...world.tenants.values()].map((tenant) => tenant.slug));
  const base = slugOf(name);
  let slug = base;
  for (let counter = 2; taken.has(slug); counter += 1) slug = `${base}-${counter}`;
  return slug;
}

function refuseExistingAccounts(world, users) {
  const taken = users.find((user) => userByLogin(world, user.username) || world.usersByEmail.has(user.email));
  if (taken) {
    throw new HttpError(409, `El usuario ${taken.username} ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.`);
  }
}

function paymentMethodsOf(request) {
  const methods = request.paymentMethods.map((name, index) => ({ id: `pm-${randomUUID()}`, name, isDefault: index === 0 }));
  if (request.creditEnabled) methods.push({ id: `pm-${randomUUID()}`, name: ownCreditName, isDefault: false });
  return methods;
}

function creditSettingsOf(request, methods) {
  const ownCredit = methods.find((method) => method.name === ownCreditName);
  return {
    enabled: request.creditEnabled,
    ...(ownCredit ? { paymentMethodId: ownCredit.id } : {}),
    termDays: request.creditTermDays,
    paymentPlan: 'full',
    installmentCount: 1,
    chargeInterest: false,
    monthlyInterestRate: 0,
    blockOverdueSales: true,
    limitActiveCreditSales: false,
    maxActiveCreditSales: 2,
  };
}

function billingProfileOf(request) {
  return {
    businessName: request.legalName,
    taxId: request.nit,
    verificationDigit: request.verificationDigit,
    taxpayerType: request.taxpayerType,
    identificationType: request.identificationType,
    economicActivityCode: request.economicActivityCode,
    taxResponsibilities: request.taxResponsibilities,
    address: request.address,
    city: request.city,
    department: request.department,
    country: 'Colombia',
    tradeName: request.businessName,
    phone: request.phone,
    email: request.businessEmail,
    website: request.website,
    socialMedia: request.socialMedia,
    defaultPrintFormat: request.printFormat,
    documentFooter: request.invoiceMessage,
    remittancePrefix: 'REM',
    electronicPrefix: 'FE',
    invoiceResolutionNumber: '',
    invoiceAuthorizationDate: '',
    invoiceAuthorizationFrom: '',
    invoiceAuthorizationTo: '',
    invoiceRangeFrom: 1,
    invoiceRangeTo: 1,
  };
}

// The tenant in the fixture's own form, so that it is built like every seeded one.
function seedOf(id, request) {
  const branchId = `branch-${randomUUID()}`;
  const paymentMethods = paymentMethodsOf(request);
  return {
    id,
    name: request.businessName,
    branding: { ...defaultPalette },
    operatorModules: { ...defaultOperatorModules },
    // An empty seed is the blank configuration of electronic invoicing.
    dian: {},
    commercialBootstrap: {
      branches: [{ id: branchId, name: request.branchName, isDefault: true }],
      sellers: request.sellerName ? [{ id: `seller-${randomUUID()}`, name: request.sellerName, isDefault: true }] : [],
      paymentMethods,
      customers: [],
      billingProfile: billingProfileOf(request),
      invoicePriceRules: [],
      repeatedProductLineBehavior: 'merge',
      creditSettings: creditSettingsOf(request, paymentMethods),
    },
    inventoryBootstrap: {
      products: [],
      groups: [],
      locations: [{ id: `location-${randomUUID()}`, name: request.warehouseName, isDefault: true }],
      priceLists: [{ id: `list-${randomUUID()}`, name: 'General', isDefault: true }],
    },
    cashBranches: [{ branchId, branchName: request.branchName, proposedInitialBalanceCop: request.initialCashBalanceCop }],
    cashRegisterSettings: { requireCashierHandoff: request.cashRule === 'shift' },
  };
}

function addUser(world, tenantId, entry) {
  const user = {
    id: randomUUID(),
    email: entry.email,
    password: entry.password,
    appMetadata: {},
    username: entry.username,
    displayName: entry.displayName,
    pendingEmail: null,
    memberships: [{ tenantId, role: entry.role === 'direction' ? 'owner' : 'operator', status: 'active' }],
  };
  world.usersById.set(user.id, user);
  world.usersByEmail.set(user.email, user);
  return user;
}

function createTenant(world, request) {
  const tenantId = randomUUID();
  const users = request.users.map((entry) => addUser(world, tenantId, entry));
  const tenant = createTenantBusiness(seedOf(tenantId, request), users.map(({ id, displayName }) => ({ id, displayName })));
  tenant.slug = uniqueSlug(world, request.businessName);
  tenant.operatorModulesUpdatedAt = new Date().toISOString();
  world.tenants.set(tenantId, tenant);
  return { tenantId, ownerId: users[0].id, userCount: users.length };
}

function answerOf(world, created) {
  const tenant = world.tenants.get(created.tenantId);
  const session = issueSession(world, world.usersById.get(created.ownerId));
  return {
    configurationSaved: true,
    tenantId: tenant.id,
    tenantName: tenant.name,
    tenantSlug: tenant.slug,
    userCount: created.userCount,
    session: { accessToken: session.access_token, refreshToken: session.refresh_token },
  };
}

export function setupTenant(world, body) {
  const request = checkedSetupRequest(body);
  const digest = contentDigest(request);
  const earlier = world.tenantSetups.get(digest);
  if (earlier) return answerOf(world, earlier);
  refuseExistingAccounts(world, request.users);
  const created = createTenant(world, request);
  world.tenantSetups.set(digest, created);
  return answerOf(world, created);
}
