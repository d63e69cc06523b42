import { isDirection, activeMembership } from '../shared/access.mjs';
import { bogotaDate } from '../shared/bogotaCalendar.mjs';
import { portfolioView } from '../api/portfolio/portfolioView.mjs';
import { heldSales } from '../api/sales/sales.mjs';

// The tenant-support service's verified answers: a small table of rules that
// recognise a question and answer it from the tenant's data with the asking
// user's rights. The first rule that matches answers.

const pesos = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 0 });
const money = (value) => `$ ${pesos.format(value)}`;
const knowledgeRelease = '2026.12';

// Lower case without accents, so "Cómo" and "como" read the same.
const folded = (text) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

const plural = (count, one, many) => `${count} ${count === 1 ? one : many}`;

function answerOf(fields, asOf) {
  return {
    analysis_depth: 'factual',
    as_of: asOf.toISOString(),
    facts: [],
    limitations: 'Cifras calculadas con lo registrado en Tendral POS hasta este momento.',
    outcome: 'answered',
    pos_version: null,
    recommendations: [],
    response_strategy: 'direct',
    ai: { status: 'generated' },
    preview: false,
    ...fields,
  };
}

// Owners and platform administrators see the figures; operators only with their "salesReports" switch.
function seesSalesFigures(tenant, user) {
  if (isDirection(user, tenant.id)) return true;
  return activeMembership(user, tenant.id)?.role === 'operator' && tenant.operatorModules.salesReports === true;
}

function salesToday(tenant, user, now) {
  if (!seesSalesFigures(tenant, user)) {
    return {
      answer: `Tu perfil no tiene permiso para ver las cifras de ventas de ${tenant.name}. Pídele a Dirección que te dé acceso al reporte de ventas.`,
      mode: 'tenant_business',
      outcome: 'restricted',
    };
  }
  const today = bogotaDate(now);
  const sales = heldSales(tenant).filter((sale) => sale.status !== 'cancelled' && bogotaDate(new Date(sale.soldAt)) === today);
  const totalCop = sales.reduce((total, sale) => total + sale.totalCop, 0);
  const average = sales.length ? Math.round(totalCop / sales.length) : 0;
  const answer = sales.length
    ? `Hoy ${tenant.name} lleva ${plural(sales.length, 'venta', 'ventas')} por ${money(totalCop)}, con una venta promedio de ${money(average)}.`
    : `Hoy ${tenant.name} todavía no registra ventas.`;
  return {
    answer,
    mode: 'tenant_business',
    response_strategy: 'advisor_synthesis',
    facts: [
      { label: 'Ventas de hoy', value: String(sales.length) },
      { label: 'Total vendido hoy', value: money(totalCop) },
      { label: 'Venta promedio', value: money(average) },
    ],
    recommendations: sales.length ? [] : ['Revisa que la caja de cada sede esté abierta para vender.'],
  };
}

function overduePortfolio(tenant, _user, now) {
  const overdue = portfolioView(tenant, now).receivables.filter((entry) => entry.status === 'overdue');
  const totalCop = overdue.reduce((total, entry) => total + entry.balanceCop, 0);
  const customers = new Set(overdue.map((entry) => entry.customerId)).size;
  const [oldest] = overdue;
  const answer = overdue.length
    ? `Tienes ${money(totalCop)} de cartera vencida en ${plural(overdue.length, 'factura', 'facturas')} de ${plural(customers, 'cliente', 'clientes')}. La más atrasada es ${oldest.saleNumber} de ${oldest.customerName}, vencida desde el ${oldest.dueAt}.`
    : 'No tienes cartera vencida hoy.';
  return {
    answer,
    mode: 'tenant_business',
    facts: [
      { label: 'Cartera vencida', value: money(totalCop) },
      { label: 'Facturas vencidas', value: String(overdue.length) },
      { label: 'Clientes con saldo vencido', value: String(customers) },
    ],
    recommendations: overdue.length ? [`Prioriza el cobro de ${oldest.saleNumber}.`] : [],
  };
}

function stockAlerts(tenant) {
  const products = tenant.inventory.products;
  const out = products.filter((product) => product.stock <= 0);
  const low = products.filter((product) => product.stock > 0 && product.stock <= (product.lowStockThreshold ?? 0));
  const names = (list) => list.map((product) => product.name).join(', ');
  const parts = [
    out.length ? `${plural(out.length, 'producto agotado', 'productos agotados')} (${names(out)})` : '',
    low.length ? `${plural(low.length, 'producto', 'productos')} con existencias bajas (${names(low)})` : '',
  ].filter(Boolean);
  return {
    answer: parts.length ? `En el inventario de ${tenant.name} hay ${parts.join(' y ')}.` : `El inventario de ${tenant.name} no tiene productos agotados ni con existencias bajas.`,
    mode: 'tenant_business',
    response_strategy: 'advisor_synthesis',
    facts: [
      { label: 'Productos agotados', value: String(out.length) },
      { label: 'Productos con existencias bajas', value: String(low.length) },
      { label: 'Productos en el catálogo', value: String(products.length) },
    ],
  };
}

const howTo = [
  [/\b(abro|abrir)\b.*\bcaja\b/, 'Para abrir la caja entra a "Caja", elige la sede, cuenta el efectivo inicial por denominación y pulsa "Abrir caja".'],
  [/\b(cierro|cerrar|cuadro|cuadrar)\b.*\bcaja\b/, 'Para cerrar la caja entra a "Cuadre de caja", cuenta el efectivo por denominación, revisa la diferencia y confirma el cierre.'],
  [/\b(creo|crear)\b.*\bproducto/, 'Para crear un producto entra a "Inventario", pulsa "Nuevo producto", completa nombre, precio e IVA y guárdalo.'],
  [/\b(registro|registrar|hago|hacer)\b.*\b(venta|factura)\b/, 'Para registrar una venta entra a "Facturación", agrega los productos, elige el cliente y el medio de pago y pulsa "Cobrar".'],
];

function howToAnswer(text) {
  if (!/\bcomo\b/.test(text)) return null;
  return howTo.find(([pattern]) => pattern.test(text))?.[1] ?? null;
}

const rules = [
  {
    matches: (text) => howToAnswer(text) !== null,
    answer: (_tenant, _user, _now, text) => ({ answer: howToAnswer(text), mode: 'product_knowledge', version_status: 'current', knowledge_release: knowledgeRelease }),
  },
  { matches: (text) => /\bventas?\b|\bvend/.test(text), answer: salesToday },
  { matches: (text) => /\bcartera\b|vencid|\bcobr|\bdeud|\bme deben\b/.test(text), answer: overduePortfolio },
  { matches: (text) => /inventario|\bstock\b|agotad|existencia/.test(text), answer: stockAlerts },
];

function generalAnswer() {
  return {
    answer:
      'Puedo ayudarte a usar Tendral POS y a entender la información de tu negocio: ventas, inventario, clientes y cartera. Cuéntame qué necesitas revisar.',
    mode: 'product_knowledge',
    response_strategy: 'advisor_synthesis',
    knowledge_release: knowledgeRelease,
  };
}

// The verified answer to one question of one user about one tenant.
export function answerQuestion(tenant, user, question, now = new Date()) {
  const text = folded(question);
  const rule = rules.find((entry) => entry.matches(text));
  return answerOf(rule ? rule.answer(tenant, user, now, text) : generalAnswer(), now);
}
