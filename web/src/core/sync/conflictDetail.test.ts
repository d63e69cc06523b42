// @vitest-environment node
import { beforeAll, describe, expect, it } from 'vitest';
import type { JsonObject, OperationKind } from '../desktop/desktopRecords';
import { emptyCashCounts } from '../records/cashCounts';
import { provideSaleTotal } from '../records/saleTotal';
import type { CreateSaleRequest } from '../records/writeRequests';
import { conflictDetail } from './conflictDetail';

const sale: CreateSaleRequest = {
  branchId: 'b1',
  customerId: 'c1',
  documentType: 'remittance',
  invoiceDiscountPercent: 0,
  lines: [{ discountPercent: 0, productId: 'p1', quantity: 3, unitPriceCop: 12_500 }],
  locationId: 'l1',
  paymentMethodId: 'cash',
  priceListId: 'pl1',
  // What the customer handed over, change included: not the sale's amount.
  receivedCop: 50_000,
  sellerId: 's1',
};
const counts = { ...emptyCashCounts(), '100000': 2, '500': 3 };

beforeAll(() => {
  provideSaleTotal((request) => request.lines.reduce((sum, line) => sum + line.quantity * line.unitPriceCop, 0));
});

describe('the summary of a queued operation', () => {
  it.each<[string, OperationKind, object, string]>([
    ['a sale by its total', 'sale.create', sale, 'Total $\u00a037.500'],
    ['a sale by its observation', 'sale.create', { ...sale, notes: '  Pedido 88 · entregar en bodega ' }, 'Pedido 88 · entregar en bodega'],
    ['a sale with only blanks for an observation', 'sale.create', { ...sale, notes: '   ' }, 'Total $\u00a037.500'],
    ['a long observation by its start', 'sale.create', { ...sale, notes: `Cliente ${'x'.repeat(300)}` }, `Cliente ${'x'.repeat(111)}…`],
    ['a portfolio payment', 'portfolio.payment', { requestId: 'r1', amountCop: 1_250_000, branchId: 'b1', customerId: 'c1', paymentMethodId: 'cash' }, 'Valor $\u00a01.250.000'],
    ['a cash opening', 'cash.open', { branchId: 'b1', counts, registerName: 'Caja principal', responsibleName: 'Ana' }, 'Caja principal · efectivo contado $\u00a0201.500'],
    ['a cash closing', 'cash.close', { sessionId: 's1', counts, otherIncome: [], cashExpenses: [], safeguardedCashCop: 0, baseForNextDayCop: 0, bankDepositEnabled: false, justification: '' }, 'Efectivo contado $\u00a0201.500'],
    ['an inventory entry', 'inventory.movement', { requestId: 'r1', effectiveDate: '2026-03-09', kind: 'entry', lines: [{ productId: 'p1', quantity: 2 }, { productId: 'p2', quantity: 1 }], locationId: 'l1' }, 'Entrada de 2 productos'],
    ['an inventory exit of one product', 'inventory.movement', { requestId: 'r1', effectiveDate: '2026-03-09', kind: 'exit', lines: [{ productId: 'p1', quantity: 5 }], locationId: 'l1' }, 'Salida de 1 producto'],
  ])('tells %s', (_case, kind, payload, detail) => {
    expect(conflictDetail({ kind, payload: payload as JsonObject })).toBe(detail);
  });
});
