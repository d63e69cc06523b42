// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Customer } from '../../../customerRecord';
import type { CustomerPaymentBehavior } from '../../portfolioRecords';
import { headlineFigures } from './headlineFigures';
import { rankCustomers } from './rankCustomers';
import { searchRankedCustomers } from './searchRankedCustomers';

const now = Date.parse('2026-03-31T17:00:00Z');
const daysAgo = (days: number) => new Date(now - days * 86_400_000).toISOString();

function customer(id: string, fields: Partial<Customer> = {}): Customer {
  return {
    id,
    name: id,
    documentNumber: '',
    phone: '',
    email: '',
    address: '',
    city: 'Medellín',
    country: 'Colombia',
    outstandingBalanceCop: 0,
    purchaseCount: 0,
    totalPurchasesCop: 0,
    ...fields,
  };
}

function behavior(customerId: string, status: string): CustomerPaymentBehavior {
  return { customerId, status, paymentCount: 2, totalPaidCop: 50_000, earlyCount: 0, onTimeCount: 0, lateCount: 0, averageDaysFromDueDate: 0 };
}

const none = new Map<string, CustomerPaymentBehavior>();
const rank = (customers: Customer[], behaviors = none, overdue = new Set<string>()) => rankCustomers(customers, behaviors, overdue, now);

describe('rankCustomers', () => {
  it('orders by total, then count, then name, whatever the score says', () => {
    const rows = rank([
      customer('Zoe', { totalPurchasesCop: 200_000, purchaseCount: 2, lastPurchaseAt: daysAgo(3) }),
      customer('Ana', { totalPurchasesCop: 200_000, purchaseCount: 2, lastPurchaseAt: daysAgo(3) }),
      customer('Ñoño', { totalPurchasesCop: 200_000, purchaseCount: 5, lastPurchaseAt: daysAgo(200) }),
      customer('Óscar', { totalPurchasesCop: 200_000, purchaseCount: 2, lastPurchaseAt: daysAgo(3) }),
      // More recent and punctual, so a higher score than the top buyer, yet a lower total.
      customer('Recent', { totalPurchasesCop: 190_000, purchaseCount: 5, lastPurchaseAt: daysAgo(1) }),
      customer('Top', { totalPurchasesCop: 900_000, purchaseCount: 1, lastPurchaseAt: daysAgo(120) }),
    ], new Map([['Recent', behavior('Recent', 'early')]]));
    expect(rows.map((row) => [row.position, row.customer.name])).toEqual([
      [1, 'Top'],
      [2, 'Ñoño'],
      [3, 'Ana'],
      [4, 'Óscar'],
      [5, 'Zoe'],
      [6, 'Recent'],
    ]);
    expect(rows[5]!.score).toBeGreaterThan(rows[0]!.score!);
  });

  it.each([
    // name, customer, behaviour, overdue, score, action
    ['the top value with everything', { totalPurchasesCop: 500_000, purchaseCount: 10, lastPurchaseAt: daysAgo(2) }, 'early', false, 100, 'Cliente estrella: cuida esta relación'],
    ['a new customer', {}, undefined, false, 7, 'Haz que su primera compra sea fácil'],
    ['a new customer who owes', { outstandingBalanceCop: 10_000 }, undefined, false, 7, 'Acompaña su pago antes de ofrecer más crédito'],
    ['exactly 30 days ago', { totalPurchasesCop: 250_000, purchaseCount: 5, lastPurchaseAt: daysAgo(30) }, 'on_time', false, 60, 'Es buen momento para invitarlo a volver'],
    ['29 days ago', { totalPurchasesCop: 250_000, purchaseCount: 5, lastPurchaseAt: daysAgo(29) }, 'on_time', false, 60, 'Recomiéndale uno de sus productos favoritos'],
    ['late payer', { totalPurchasesCop: 500_000, purchaseCount: 10, lastPurchaseAt: daysAgo(2) }, 'late', false, 92, 'Acompaña su pago: suele necesitar unos días más'],
    ['overdue before everything', { totalPurchasesCop: 500_000, purchaseCount: 10, lastPurchaseAt: daysAgo(2), outstandingBalanceCop: 5 }, 'late', true, 92, 'En mora: cobrar el saldo vencido'],
    ['91 days ago without behaviour', { totalPurchasesCop: 500_000, purchaseCount: 10, lastPurchaseAt: daysAgo(91) }, undefined, false, 79, 'Es buen momento para invitarlo a volver'],
    ['a purchase dated in the future', { totalPurchasesCop: 500_000, purchaseCount: 10, lastPurchaseAt: daysAgo(-3) }, 'no_history', false, 92, 'Cliente estrella: cuida esta relación'],
  ])('scores %s', (_name, fields, status, overdue, score, action) => {
    // A reference customer holds the top total and count so the subject's share is known.
    const reference = customer('reference', { totalPurchasesCop: 500_000, purchaseCount: 10 });
    const subject = customer('subject', fields);
    const behaviors = status ? new Map([['subject', behavior('subject', status)]]) : none;
    const row = rank([reference, subject], behaviors, new Set(overdue ? ['subject'] : [])).find((r) => r.customer.id === 'subject')!;
    expect([row.score, row.action, row.overdue]).toEqual([score, action, overdue]);
  });

  it('lists the generic customer last as unranked, whatever its case, spaces or purchases', () => {
    const rows = rank([
      customer('cf-1', { name: '  CONSUMIDOR FINAL ', totalPurchasesCop: 9_000_000, purchaseCount: 300 }),
      customer('lucia', { name: 'Lucía', totalPurchasesCop: 10_000, purchaseCount: 1, lastPurchaseAt: daysAgo(1) }),
      customer('cf-2', { name: 'Consumidor Final' }),
    ], none, new Set(['cf-1']));
    expect(rows.map((row) => [row.customer.id, row.position, row.score, row.isGeneric, row.overdue])).toEqual([
      ['lucia', 1, 97, false, false],
      ['cf-1', undefined, undefined, true, false],
      ['cf-2', undefined, undefined, true, false],
    ]);
    expect(rows[1]!.action).toBe('Cliente genérico · ventas sin identificación');
  });
});

describe('the ranking search', () => {
  const rows = rank([
    customer('lucia', { name: 'Lucía Restrepo', documentNumber: '43123456', phone: '3001234567' }),
    customer('andres', { name: 'Andrés Gómez', documentNumber: '900123', phone: '3109876543' }),
  ]);
  it.each([
    ['lucia', ['Lucía Restrepo']],
    ['  RESTREPO ', ['Lucía Restrepo']],
    ['andrés', ['Andrés Gómez']],
    ['900123', ['Andrés Gómez']],
    ['310987', ['Andrés Gómez']],
    // The joined text spans fields, so a name followed by the document is found.
    ['gomez 900', ['Andrés Gómez']],
    ['', ['Lucía Restrepo', 'Andrés Gómez']],
    ['pedro', []],
  ])('"%s" finds %j', (query, names) => {
    expect(searchRankedCustomers(rows, query).map((row) => row.customer.name).sort()).toEqual([...names].sort());
  });
});

describe('the headline figures', () => {
  it('leaves the generic customer out of every figure', () => {
    const customers = [
      customer('cf', { name: 'consumidor final', totalPurchasesCop: 9_000_000, purchaseCount: 400, lastPurchaseAt: daysAgo(40) }),
      customer('a', { name: 'Ana', totalPurchasesCop: 300_000, purchaseCount: 3, lastPurchaseAt: daysAgo(30) }),
      customer('b', { name: 'Beto', totalPurchasesCop: 100_001, purchaseCount: 1, lastPurchaseAt: daysAgo(5) }),
      customer('c', { name: 'Caro', totalPurchasesCop: 0, purchaseCount: 0 }),
    ];
    expect(headlineFigures(customers, rank(customers), now)).toEqual({
      top: { name: 'Ana', totalPurchasesCop: 300_000 },
      averageValueCop: 200_001,
      returningCount: 1,
      returningPercent: 33,
      comebackCount: 1,
    });
  });

  it('has no top, no percent and no division by zero without customers', () => {
    const onlyGeneric = [customer('cf', { name: 'Consumidor final', purchaseCount: 3, totalPurchasesCop: 10 })];
    expect(headlineFigures(onlyGeneric, rank(onlyGeneric), now)).toEqual({
      top: undefined,
      averageValueCop: 0,
      returningCount: 0,
      returningPercent: undefined,
      comebackCount: 0,
    });
  });
});
