// Which report a folded question names: the first rule whose every group of words is present.
// Order matters: "facturas de proveedores" is a purchases report, not a sales one.
import { holdsAny, wordPattern } from './foldedText';
import type { AssistantReportKind } from './reportRequestRecords';

interface KindRule {
  kind: AssistantReportKind;
  /** Each group must hold one of its patterns. */
  groups: RegExp[][];
}

const suppliers = ['proveedor(es)'];

function rule(kind: AssistantReportKind, ...groups: string[][]): KindRule {
  return { kind, groups: groups.map((group) => group.map(wordPattern)) };
}

const kindRules: KindRule[] = [
  rule('supplier_performance', ['desempeno', 'rendimiento', 'participacion'], suppliers),
  rule('supplier_returns', ['devolucion', 'devoluciones'], suppliers),
  rule('supplier_payables', ['cuenta(s) por pagar', 'cxp', 'pagar proveedor', 'proveedor(es) vencido(s)']),
  rule('supplier_payments', ['pago(s) a proveedor(es)', 'pagado a proveedor(es)']),
  rule('purchases', ['compra(s)', 'proveedor(es)']),
  rule('inventory_entries', ['entrada(s)', 'ingreso(s)']),
  rule('inventory_exits', ['salida(s)', 'egreso(s)']),
  rule('portfolio', ['cartera', 'cuenta(s) por cobrar', 'cobro(s)', 'vencimiento(s) de cartera', 'cliente(s) moroso(s)']),
  rule('sales', ['venta(s)', 'facturacion', 'factura(s)', 'producto(s) vendido(s)']),
  rule('inventory', ['inventario', 'existencia(s)', 'stock', 'producto(s)', 'movimiento(s) de inventario']),
];

export function reportKindFor(folded: string): AssistantReportKind | undefined {
  return kindRules.find(({ groups }) => groups.every((group) => holdsAny(folded, group)))?.kind;
}
