// @vitest-environment node
import { recentSales } from './recentSales';

describe('recentSales', () => {
  const sales = Array.from({ length: 40 }, (_, at) => ({
    number: `REM-${String(at + 1).padStart(6, '0')}`,
    customerName: at % 2 === 0 ? 'Lucía Restrepo' : 'Ferretería El Tornillo',
  }));
  const numbers = (text: string) => recentSales(sales, text).map((sale) => sale.number);

  it.each([
    ['nothing typed: the first 30 loaded', '', 30, 'REM-000001'],
    ['more than 30 matching: still 30', 'rem-', 30, 'REM-000001'],
    ['a customer name in another case', 'LUCÍA', 20, 'REM-000001'],
    ['across the number and the customer', '000002 ferre', 1, 'REM-000002'],
    ['accents are not folded here', 'lucia', 0, undefined],
  ])('%s', (_case, text, count, first) => {
    expect(numbers(text)).toHaveLength(count);
    expect(numbers(text)[0]).toBe(first);
  });
});
