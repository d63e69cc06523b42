// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { DeliveryOrderLine } from '../records/deliveryOrder';
import { order } from './deliveryFixtures.testing';
import {
  buildOrderPackages,
  clampPackageCount,
  initialAllocation,
  initialPackageCount,
  packageAllocationSummary,
  withAllocation,
  type PackageAllocation,
} from './packageAllocation';

function line(lineId: string, productName: string, quantity: number): DeliveryOrderLine {
  return { lineId, productId: `p-${lineId}`, productName, quantity, priceListId: 'list', unitPriceCop: 1_000, discountPercent: 0 };
}

// 3 units of A and 2 of B, to go in 2 packages.
const twoLines = order({ id: 'o-1', lines: [line('a', 'A', 3), line('b', 'B', 2)] });

function texts(count: number, allocation: PackageAllocation) {
  const summary = packageAllocationSummary(twoLines, count, allocation);
  return {
    lines: summary.lines.map((summaryLine) => `${summaryLine.productName} · ${summaryLine.text}`),
    empty: summary.emptyPackagesText,
    ready: summary.ready,
  };
}

describe('splitting 3 of A and 2 of B into 2 packages', () => {
  const start = initialAllocation(twoLines);
  const overA = withAllocation(start, 2, 'a', 1);
  const split = withAllocation(overA, 1, 'a', 2);

  it('starts with both lines whole in package 1 and package 2 named empty', () => {
    expect(texts(2, start)).toEqual({
      lines: ['A · ¡Listo! 3 unidades asignadas.', 'B · ¡Listo! 2 unidades asignadas.'],
      empty: 'Agrega productos a los paquetes 2 o reduce el número de paquetes.',
      ready: false,
    });
  });

  it('reads A as 1 unit over once package 2 holds one as well', () => {
    expect(texts(2, overA)).toEqual({
      lines: ['A · Asignaste 1 unidad de más. Revisa los paquetes.', 'B · ¡Listo! 2 unidades asignadas.'],
      empty: null,
      ready: false,
    });
  });

  it('is ready with 2 of A in package 1, and sends package 1 with A 2 and B 2, package 2 with A 1', () => {
    expect(texts(2, split).ready).toBe(true);
    expect(buildOrderPackages(twoLines, 2, split)).toEqual([
      { number: 1, contents: [{ lineId: 'a', quantity: 2 }, { lineId: 'b', quantity: 2 }] },
      { number: 2, contents: [{ lineId: 'a', quantity: 1 }] },
    ]);
  });

  it('no longer counts the packages above a lowered count', () => {
    expect(texts(1, overA)).toEqual({
      lines: ['A · ¡Listo! 3 unidades asignadas.', 'B · ¡Listo! 2 unidades asignadas.'],
      empty: null,
      ready: true,
    });
    expect(buildOrderPackages(twoLines, 1, overA)).toEqual([
      { number: 1, contents: [{ lineId: 'a', quantity: 3 }, { lineId: 'b', quantity: 2 }] },
    ]);
  });

  it.each([
    ['missing units', withAllocation(start, 1, 'b', 0.5), 'B · Te faltan 1,5 unidades por asignar.'],
    ['a negative quantity', withAllocation(overA, 1, 'b', -1), 'B · Usa cantidades válidas, sin negativos.'],
    ['a quantity that is not a number', withAllocation(overA, 1, 'b', Number.NaN), 'B · Usa cantidades válidas, sin negativos.'],
  ])('marks %s on its line', (_case, allocation, text) => {
    const summary = texts(2, allocation);
    expect(summary.lines[1]).toBe(text);
    expect(summary.ready).toBe(false);
  });

  it('names every empty package', () => {
    expect(texts(4, start).empty).toBe('Agrega productos a los paquetes 2, 3, 4 o reduce el número de paquetes.');
  });
});

describe('decimal splits', () => {
  const decimal = order({ id: 'o-2', lines: [line('q', 'Queso', 0.3)] });
  const split = withAllocation(withAllocation({}, 1, 'q', 0.1), 2, 'q', 0.2);

  it('reads 0.1 + 0.2 of a 0.3 line as ready with 0.3 units', () => {
    const summary = packageAllocationSummary(decimal, 2, split);
    expect(summary.ready).toBe(true);
    expect(summary.lines[0].text).toBe('¡Listo! 0,3 unidades asignadas.');
    expect(buildOrderPackages(decimal, 2, split)).toHaveLength(2);
  });

  it('shows a short split to 3 decimals', () => {
    const short = withAllocation({}, 1, 'q', 0.1);
    expect(packageAllocationSummary(decimal, 1, short).lines[0].text).toBe('Te faltan 0,2 unidades por asignar.');
  });
});

describe('the packages sent', () => {
  it.each([
    [
      'a line whose packages do not add up to it',
      withAllocation(withAllocation({}, 1, 'a', 0.1), 1, 'b', 0.2),
      1,
      'Revisa A: el pedido tiene 3 unidades y los paquetes suman 0,1.',
    ],
    [
      'a line whose packages add up to more',
      withAllocation(withAllocation(initialAllocation(twoLines), 2, 'a', 0.1), 2, 'b', 0.2),
      2,
      'Revisa A: el pedido tiene 3 unidades y los paquetes suman 3,1.',
    ],
    ['an empty package', initialAllocation(twoLines), 3, 'Cada paquete debe contener al menos un producto.'],
  ])('are refused for %s', (_case, allocation, count, message) => {
    expect(() => buildOrderPackages(twoLines, count, allocation)).toThrow(message);
  });
});

describe('the package count', () => {
  it.each([
    ['25', 20],
    ['', 1],
    ['0', 1],
    ['abc', 1],
    ['-3', 1],
    ['2.7', 2],
    [7, 7],
  ])('%j gives %i', (typed, count) => {
    expect(clampPackageCount(typed)).toBe(count);
  });

  it('opens at the order’s current packages, at least 1', () => {
    expect(initialPackageCount(twoLines)).toBe(1);
    const prepared = order({ id: 'o-3', packages: [1, 2, 3].map((number) => ({ number, contents: [] })) });
    expect(initialPackageCount(prepared)).toBe(3);
  });
});
