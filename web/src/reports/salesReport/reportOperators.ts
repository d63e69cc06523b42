import type { SalesReportSale } from './salesReportRecords';

export interface ReportOperator {
  id: string;
  name: string;
}

export const unnamedOperatorName = 'Operador POS';

const spanishOrder = new Intl.Collator('es');

/** The operators who recorded the loaded sales, each once, by name in Spanish order. */
export function reportOperators(sales: readonly Pick<SalesReportSale, 'createdByUserId' | 'createdByName'>[]): ReportOperator[] {
  const byId = new Map<string, ReportOperator>();
  for (const sale of sales) {
    const id = sale.createdByUserId;
    if (id && !byId.has(id)) byId.set(id, { id, name: sale.createdByName || unnamedOperatorName });
  }
  return [...byId.values()].sort((left, right) => spanishOrder.compare(left.name, right.name));
}
