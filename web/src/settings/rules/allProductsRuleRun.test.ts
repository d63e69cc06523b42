// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Product } from '../../core/records/catalogRecords';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { runAllProductsRule, type AllProductsRuleRun } from './allProductsRuleRun';
import { upsertPriceRule } from './priceRuleList';

// 40 products, of which the first 25 have a price in both lists.
const catalogue = Array.from({ length: 40 }, (_, index) => ({ id: `product-${index + 1}`, name: `Producto ${index + 1}` }) as Product);
const eligibleProducts = catalogue.slice(0, 25);

/** A saver that acts as the server: an id for a new rule, the same one for an update, a failure on a chosen call. */
function fakeServer(failAt?: { call: number; error: Error }) {
  let stored: InvoicePriceRule[] = [];
  const calls: InvoicePriceRule[] = [];
  let nextId = 1;
  return {
    calls,
    stored: () => stored,
    seed(rules: InvoicePriceRule[]) {
      stored = rules;
    },
    async save(rule: InvoicePriceRule) {
      calls.push(rule);
      if (failAt?.call === calls.length) throw failAt.error;
      const saved = { ...rule, id: rule.id ?? `rule-${nextId++}` };
      stored = upsertPriceRule(stored, saved);
      return saved;
    },
  };
}

const run = (server: ReturnType<typeof fakeServer>, changes: Partial<AllProductsRuleRun> = {}) =>
  runAllProductsRule({
    eligibleProducts,
    productCount: catalogue.length,
    existingRules: server.stored(),
    sourcePriceListId: 'general',
    targetPriceListId: 'mayorista',
    minimumQuantity: 12,
    save: (rule) => server.save(rule),
    ...changes,
  });

describe('one rule for all products', () => {
  it('saves one rule per product priced in both lists and reports the others untouched', async () => {
    const server = fakeServer();
    const outcome = await run(server);
    expect(server.calls).toHaveLength(25);
    expect(server.calls.map((rule) => rule.productId)).toEqual(eligibleProducts.map((product) => product.id));
    expect(server.calls.every((rule) => rule.id === undefined && rule.active)).toBe(true);
    expect(outcome).toEqual({
      completed: true,
      saved: 25,
      message: 'Regla guardada para 25 producto(s). 15 sin precio en ambas listas no se modificaron.',
    });
  });

  it('a second run updates the same rules by id, with the new target and active again', async () => {
    const server = fakeServer();
    await run(server);
    server.seed(server.stored().map((rule, index) => (index === 0 ? { ...rule, active: false } : rule)));
    const firstIds = server.stored().map((rule) => rule.id);
    server.calls.length = 0;

    await run(server, { targetPriceListId: 'distribuidor' });
    expect(server.calls.map((rule) => rule.id)).toEqual(firstIds);
    expect(server.stored()).toHaveLength(25);
    expect(server.stored().every((rule) => rule.targetPriceListId === 'distribuidor' && rule.active)).toBe(true);
  });

  it('another minimum or source makes new rules instead of replacing those', async () => {
    const server = fakeServer();
    await run(server);
    await run(server, { minimumQuantity: 24 });
    expect(server.stored()).toHaveLength(50);
  });

  it('matches against the rules as they were at the start, not those it saves', async () => {
    const server = fakeServer();
    const twice = [eligibleProducts[0]!, eligibleProducts[0]!];
    await run(server, { eligibleProducts: twice, existingRules: [] });
    expect(server.calls.map((rule) => rule.id)).toEqual([undefined, undefined]);
  });

  it.each([
    {
      case: 'a failure at the 4th keeps the 3 saved and says so before the server text',
      failAt: { call: 4, error: new Error('La lista Mayorista no existe.') },
      saved: 3,
      message: '3 regla(s) guardadas. La lista Mayorista no existe.',
    },
    {
      case: 'a failure at the 1st without text shows the fallback alone',
      failAt: { call: 1, error: new Error('') },
      saved: 0,
      message: 'No pudimos guardar la regla. Revisa el producto y sus precios.',
    },
  ])('$case', async ({ failAt, saved, message }) => {
    const server = fakeServer(failAt);
    const outcome = await run(server);
    expect(outcome).toEqual({ completed: false, saved, message });
    expect(server.calls).toHaveLength(failAt.call);
    expect(server.stored()).toHaveLength(saved);
  });
});
