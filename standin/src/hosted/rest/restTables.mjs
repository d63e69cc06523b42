import { canManageTenant, isTenantMember } from '../../shared/access.mjs';
import { authenticatedUser } from '../auth/hostedAuth.mjs';
import { restError, sendJson } from '../../http/httpIo.mjs';
import { advanceLedgerTables } from '../advances/advanceLedger.mjs';
import { advanceProcedures } from '../advances/advanceProcedures.mjs';
import { advanceTables } from '../advances/advances.mjs';
import { cashHistoryProcedures, cashHistoryTables } from '../cash/cashHistoryTables.mjs';
import { journalProcedures, journalTables } from '../../api/cash/cashJournal.mjs';
import { portfolioPaymentProcedures } from '../portfolio/hostedPortfolioPayments.mjs';
import { legacyProcedures, legacyTables } from '../portfolio/legacyData.mjs';
import { portfolioVoidProcedures } from '../portfolio/portfolioVoids.mjs';
import { customerTables } from '../customers/customerTables.mjs';
import { resolutionDocumentTables } from '../dian/dianResolutionDocuments.mjs';

// The hosted tables and procedures the web application calls directly, in the
// PostgREST form supabase-js speaks: GET with filters, an `order` and a
// `select` that may embed related rows, PATCH with filters, POST under rpc/
// for a procedure; rows a user may not see are simply absent, as row-level
// security makes them; POST on a table that takes inserts adds rows.

// "a,b,rel(c,other(*))" -> [{ name: 'a' }, { name: 'rel', inner: [...] }].
function parseSelect(text) {
  const items = [];
  let depth = 0;
  let start = 0;
  const push = (part) => {
    const trimmed = part.trim();
    if (!trimmed) return;
    const open = trimmed.indexOf('(');
    items.push(open < 0 ? { name: trimmed } : { name: trimmed.slice(0, open), inner: parseSelect(trimmed.slice(open + 1, -1)) });
  };
  for (let index = 0; index < text.length; index += 1) {
    if (text[index] === '(') depth += 1;
    else if (text[index] === ')') depth -= 1;
    else if (text[index] === ',' && depth === 0) {
      push(text.slice(start, index));
      start = index + 1;
    }
  }
  push(text.slice(start));
  return items;
}

function project(value, items) {
  if (Array.isArray(value)) return value.map((entry) => project(entry, items));
  if (value === null || typeof value !== 'object') return value;
  const out = {};
  for (const item of items) {
    if (item.name === '*') {
      for (const [key, field] of Object.entries(value)) if (field === null || typeof field !== 'object') out[key] = field;
    } else if (item.inner) {
      if (item.name in value) out[item.name] = project(value[item.name], item.inner);
    } else if (item.name in value) {
      out[item.name] = value[item.name];
    }
  }
  return out;
}

function unquote(text) {
  return text.startsWith('"') && text.endsWith('"') ? text.slice(1, -1) : text;
}

const reservedParams = new Set(['select', 'order', 'limit', 'offset', 'on_conflict', 'columns']);

// A column's value against a filter's operand: numbers as numbers, anything else as text.
function compared(value, operand) {
  if (typeof value === 'number') return value - Number(operand);
  const text = String(value);
  return text === operand ? 0 : text < operand ? -1 : 1;
}

const orderings = { gte: (difference) => difference >= 0, lte: (difference) => difference <= 0 };

// Filters of the query: column=eq.value, column=is.null, column=in.(a,b), column=gte.value and column=lte.value.
function filtersOf(url) {
  const filters = [];
  for (const [column, expression] of url.searchParams) {
    if (reservedParams.has(column)) continue;
    const dot = expression.indexOf('.');
    const operator = expression.slice(0, dot);
    const operand = expression.slice(dot + 1);
    if (operator === 'eq') filters.push((row) => String(row[column]) === operand);
    else if (operator === 'is' && operand === 'null') filters.push((row) => row[column] === null || row[column] === undefined);
    else if (operator === 'in') {
      const values = operand.replace(/^\(|\)$/g, '').split(',').map(unquote);
      filters.push((row) => values.includes(String(row[column])));
    } else if (Object.hasOwn(orderings, operator)) {
      filters.push((row) => row[column] !== null && row[column] !== undefined && orderings[operator](compared(row[column], operand)));
    } else throw restError(400, 'PGRST100', `unsupported filter operator ${operator}`);
  }
  return (row) => filters.every((test) => test(row));
}

function membershipRows(world, user) {
  return user.memberships.map((membership) => {
    const tenant = world.tenants.get(membership.tenantId);
    return {
      user_id: user.id,
      tenant_id: membership.tenantId,
      role_key: membership.role,
      status: membership.status,
      tenants: tenant ? { id: tenant.id, display_name: tenant.name, tenant_branding: { ...tenant.branding } } : null,
    };
  });
}

// Each table: the rows a user may read, and which of them the user may change.
const tables = {
  tenant_memberships: {
    rows: (world, user) => membershipRows(world, user),
  },
  role_permissions: {
    rows: (world) => world.rolePermissions.map((row) => ({ ...row })),
  },
  tenant_branding: {
    rows: (world, user) => [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id)).map((tenant) => tenant.branding),
    columns: new Set(['logo_path', 'updated_by', 'tax_id', 'accent_color']),
  },
  ...legacyTables,
  ...customerTables,
  ...advanceTables,
  ...advanceLedgerTables,
  ...cashHistoryTables,
  ...journalTables,
  ...resolutionDocumentTables,
  tenant_operator_module_visibility: {
    rows: (world, user) =>
      [...world.tenants.values()]
        .filter((tenant) => isTenantMember(user, tenant.id))
        .map((tenant) => ({ tenant_id: tenant.id, visible_modules: tenant.operatorModules, updated_at: tenant.operatorModulesUpdatedAt ?? null, tenant })),
    columns: new Set(['visible_modules', 'updated_at']),
    write: (row, changes) => {
      if ('visible_modules' in changes) row.tenant.operatorModules = changes.visible_modules;
      if ('updated_at' in changes) row.tenant.operatorModulesUpdatedAt = changes.updated_at;
    },
  },
};

// "issued_on.asc,id.desc.nullsfirst" -> a comparison of rows; nulls sort last
// ascending and first descending unless the term says otherwise.
function orderOf(url) {
  const terms = (url.searchParams.get('order') ?? '').split(',').filter(Boolean).map((term) => {
    const [column, direction = 'asc', nulls] = term.split('.');
    const descending = direction === 'desc';
    return { column, sign: descending ? -1 : 1, nullsFirst: nulls ? nulls === 'nullsfirst' : descending };
  });
  return (left, right) => {
    for (const { column, sign, nullsFirst } of terms) {
      const a = left[column] ?? null;
      const b = right[column] ?? null;
      if (a === b) continue;
      if (a === null || b === null) return (a === null) === nullsFirst ? -1 : 1;
      return (a < b ? -1 : 1) * sign;
    }
    return 0;
  };
}

const procedures = {
  ...legacyProcedures,
  ...journalProcedures,
  ...portfolioPaymentProcedures,
  ...portfolioVoidProcedures,
  ...advanceProcedures,
  ...cashHistoryProcedures,
};

// Own members only: a name such as "constructor" must not reach Object's.
const entryNamed = (registry, name) => (Object.hasOwn(registry, name) ? registry[name] : undefined);

export function callProcedure({ world, req, res, url, body }) {
  const procedure = entryNamed(procedures, url.pathname.slice('/rest/v1/rpc/'.length));
  if (!procedure) throw restError(404, 'PGRST202', 'Could not find the function in the schema cache');
  if (req.method !== 'POST') throw restError(405, 'PGRST105', 'method not allowed on this function');
  const user = authenticatedUser(world, req);
  if (!user) throw restError(401, 'PGRST301', 'JWT expired or missing');
  return sendJson(res, 200, procedure(world, user, body));
}

// The rows of the order from `offset` on, at most `limit` of them (as `.range` sends both).
function limited(url, rows) {
  const offset = Number.parseInt(url.searchParams.get('offset') ?? '', 10);
  const from = Number.isSafeInteger(offset) && offset >= 0 ? offset : 0;
  const limit = Number.parseInt(url.searchParams.get('limit') ?? '', 10);
  return Number.isSafeInteger(limit) && limit >= 0 ? rows.slice(from, from + limit) : rows.slice(from);
}

function stripInternal(row) {
  const { tenant: _tenant, ...rest } = row;
  return rest;
}

function answer(res, req, url, rows, status = 200) {
  const selected = project(rows.map(stripInternal), parseSelect(url.searchParams.get('select') ?? '*'));
  if (String(req.headers.accept ?? '').includes('application/vnd.pgrst.object+json')) {
    if (selected.length !== 1) {
      throw restError(406, 'PGRST116', 'JSON object requested, multiple (or no) rows returned');
    }
    return sendJson(res, status, selected[0]);
  }
  return sendJson(res, status, selected);
}

// Each table: `mayWrite` (managers of the tenant unless it says otherwise),
// `check` refusing a change before any row is written, and `key`, the columns
// naming one row (the tenant alone unless given).
const managersOnly = (world, user, row) => canManageTenant(world, user, row.tenant_id);

function update(world, user, table, rows, body) {
  const mayWrite = table.mayWrite ?? managersOnly;
  for (const row of rows) {
    if (!mayWrite(world, user, row)) {
      throw restError(403, '42501', 'new row violates row-level security policy');
    }
  }
  for (const column of Object.keys(body)) {
    if (!table.columns.has(column)) throw restError(400, 'PGRST204', `Could not find the '${column}' column`);
  }
  if (table.check) for (const row of rows) table.check(world, row, body);
  for (const row of rows) {
    if (table.write) table.write(row, body);
    else Object.assign(row, body);
  }
  // The rows as they read after the change.
  const key = table.key ?? ['tenant_id'];
  const sameRow = (left, right) => key.every((column) => left[column] === right[column]);
  return table.rows(world, user).filter((row) => rows.some((changed) => sameRow(changed, row)));
}

// One row or a list of them, all refused when any one is.
function insert(world, user, table, body) {
  const values = Array.isArray(body) ? body : [body];
  const mayWrite = table.mayWrite ?? managersOnly;
  if (values.some((row) => typeof row !== 'object' || row === null || !mayWrite(world, user, row))) {
    throw restError(403, '42501', 'new row violates row-level security policy');
  }
  const inserted = [];
  try {
    for (const row of values) inserted.push(table.insert(world, row));
  } catch (error) {
    for (const row of inserted) table.remove(world, row);
    throw error;
  }
  return inserted;
}

// The tables and procedures this service holds, as the list of endpoints names them.
export const tableEndpoints = () =>
  Object.entries(tables).flatMap(([name, table]) => [
    `GET /rest/v1/${name}`,
    ...(table.columns ? [`PATCH /rest/v1/${name}`] : []),
    ...(table.insert ? [`POST /rest/v1/${name}`] : []),
  ]);
export const procedureEndpoints = () => Object.keys(procedures).map((name) => `POST /rest/v1/rpc/${name}`);

export function answerTable({ world, req, res, url, body }) {
  const table = entryNamed(tables, url.pathname.slice('/rest/v1/'.length));
  if (!table) throw restError(404, 'PGRST205', 'Could not find the table in the schema cache');
  const user = authenticatedUser(world, req);
  const rows = user ? table.rows(world, user).filter(filtersOf(url)) : [];
  if (req.method === 'GET') return answer(res, req, url, limited(url, rows.toSorted(orderOf(url))));
  if (req.method === 'PATCH' && table.columns) {
    if (!user) throw restError(401, 'PGRST301', 'JWT expired or missing');
    const changed = update(world, user, table, rows, body);
    if (String(req.headers.prefer ?? '').includes('return=representation')) return answer(res, req, url, changed);
    res.writeHead(204);
    return res.end();
  }
  if (req.method === 'POST' && table.insert) {
    if (!user) throw restError(401, 'PGRST301', 'JWT expired or missing');
    const inserted = insert(world, user, table, body);
    if (String(req.headers.prefer ?? '').includes('return=representation')) return answer(res, req, url, inserted, 201);
    res.writeHead(201);
    return res.end();
  }
  throw restError(405, 'PGRST105', 'method not allowed on this table');
}
