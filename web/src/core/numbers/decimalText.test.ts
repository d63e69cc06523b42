// @vitest-environment node
import { formatDecimal, formatPercent, formatQuantity } from './decimalText';

describe('es-CO numbers', () => {
  it.each([
    [1234567, '1.234.567'],
    [1234567.891, '1.234.567,891'],
    [1234.5678, '1.234,568'],
    [0.5, '0,5'],
    [-29094.4, '-29.094,4'],
    [2, '2'],
  ])('the quantity %s reads %j', (quantity, text) => {
    expect(formatQuantity(quantity)).toBe(text);
  });

  it('rounds to the decimals it is given', () => {
    expect([formatDecimal(2.125, 2), formatDecimal(2.125, 0), formatDecimal(1234.5, 1)]).toEqual(['2,13', '2', '1.234,5']);
  });
});

describe('percentages', () => {
  const table: Array<[number, number, string]> = [
    [12.5, 1, '12,5%'],
    [19, 2, '19%'],
    [0, 2, '0%'],
    [2.125, 2, '2,13%'],
    [1234.5, 3, '1.234,5%'],
    [-2.5, 1, '-2,5%'],
  ];

  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it.each(table)('%s with at most %s decimals reads %j', (percent, decimals, text) => {
    expect(formatPercent(percent, decimals)).toBe(text);
  });

  it('keep the sign against the number in an engine whose percent style puts a space before it', async () => {
    // The window's engine writes Intl's percent style "12,5 %", Chromium "12,5%".
    class SpacedPercentFormat extends Intl.NumberFormat {
      format = (value: number | bigint) => {
        const text = super.format(value);
        return this.resolvedOptions().style === 'percent' ? text.replace('%', '\u00a0%') : text;
      };
    }
    vi.stubGlobal('Intl', Object.assign(Object.create(Intl) as typeof Intl, { NumberFormat: SpacedPercentFormat }));
    expect(new Intl.NumberFormat('es-CO', { style: 'percent', maximumFractionDigits: 1 }).format(0.125)).toBe('12,5\u00a0%');
    vi.resetModules();
    const fresh = await import('./decimalText');
    expect(table.map(([percent, decimals]) => fresh.formatPercent(percent, decimals))).toEqual(table.map(([, , text]) => text));
  });
});
