// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { amountProblem, confirmLabel, halfOfBalance, isPayableAmount, isPresetPressed, outcomeLine } from './paymentAmount';

const nbsp = '\u00a0';

describe('amount presets', () => {
  it.each([
    [1, 1],
    [3, 2],
    [10_000, 5_000],
    [10_001, 5_001],
  ])('half of %i is %i', (balance, half) => {
    expect(halfOfBalance(balance)).toBe(half);
  });

  it.each([
    [10_000, ['whole']],
    [5_000, ['half']],
    [1_234, ['other']],
    [0, ['other']],
  ])('amount %i on a balance of 10.000 presses %j', (amount, pressed) => {
    const shown = (['whole', 'half', 'other'] as const).filter((preset) => isPresetPressed(preset, amount, 10_000));
    expect(shown).toEqual(pressed);
  });
});

describe('the amount field and the confirm button', () => {
  it.each([
    [1_500.5, 2_000, 'Ingresa pesos completos, sin decimales.', false, 'Revisa el valor del pago'],
    [2_500, 2_000, `Puedes pagar máximo $${nbsp}2.000.`, false, `Confirmar pago de $${nbsp}2.500`],
    [0, 2_000, null, false, 'Revisa el valor del pago'],
    [-5, 2_000, null, false, 'Revisa el valor del pago'],
    [2_000, 2_000, null, true, `Confirmar pago de $${nbsp}2.000`],
    [1, 2_000, null, true, `Confirmar pago de $${nbsp}1`],
  ])('%d on a balance of %i: message %j, payable %s, button "%s"', (amount, balance, problem, payable, label) => {
    expect(amountProblem(amount, balance)).toBe(problem);
    expect(isPayableAmount(amount, balance)).toBe(payable);
    expect(confirmLabel(amount, false)).toBe(label);
  });

  it('reads the saving text while a payment is saved', () => {
    expect(confirmLabel(2_000, true)).toBe('Guardando pago…');
  });

  it.each([
    [2_000, 2_000, 'Con este pago la factura queda al día · Pagada ✓'],
    [500, 2_000, `Después de este pago quedas debiendo $${nbsp}1.500`],
    [3_000, 2_000, `Después de este pago quedas debiendo $${nbsp}0`],
  ])('outcome of %i on %i', (amount, balance, line) => {
    expect(outcomeLine(amount, balance)).toBe(line);
  });
});
