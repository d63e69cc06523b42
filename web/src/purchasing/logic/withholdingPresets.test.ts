// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PurchaseWithholding } from '../records/withholding';
import {
  applyWithholdingPreset,
  isPresetActive,
  isPresetDisabled,
  presetAmountCop,
  presetNote,
  specialWithholdingCases,
  withholdingPresets,
  withholdingSummaryText,
  withholdingThresholdText,
} from './withholdingPresets';

const preset = (id: string) => [...withholdingPresets, ...specialWithholdingCases].find((candidate) => candidate.id === id)!;
const bases = { subtotalCop: 100_000, taxCop: 19_000 };
const press = (list: PurchaseWithholding[], ...ids: string[]) => ids.reduce((kept, id) => applyWithholdingPreset(kept, preset(id), bases), list);

describe('withholding presets', () => {
  it('puts a preset with its name, rate and the base of the moment', () => {
    expect(press([], 'retefuente-declarante', 'reteiva-general')).toEqual([
      { baseCop: 100_000, concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage: 2.5 },
      { baseCop: 19_000, concept: 'reteiva', customName: 'ReteIVA · tarifa general', percentage: 15 },
    ]);
  });

  it('keeps one withholding per concept: 3.5 % replaces 2.5 % in its place', () => {
    const list = press([], 'retefuente-declarante', 'reteiva-general', 'retefuente-no-declarante');
    expect(list.map((withholding) => [withholding.customName, withholding.percentage])).toEqual([
      ['Compra de productos · proveedor no declarante', 3.5],
      ['ReteIVA · tarifa general', 15],
    ]);
    expect(isPresetActive(list, preset('retefuente-declarante'))).toBe(false);
    expect(isPresetActive(list, preset('retefuente-no-declarante'))).toBe(true);
  });

  it('removes the active preset when pressed again, special cases included', () => {
    expect(press([], 'retefuente-declarante', 'retefuente-declarante')).toEqual([]);
    expect(press([], 'retefuente-cafe', 'reteiva-general', 'retefuente-cafe').map((withholding) => withholding.concept)).toEqual(['reteiva']);
  });

  it('counts a preset at rate 0 as not pressed, so pressing it puts it back', () => {
    const zeroed = press([], 'retefuente-declarante').map((withholding) => ({ ...withholding, percentage: 0 }));
    expect(isPresetActive(zeroed, preset('retefuente-declarante'))).toBe(false);
    expect(press(zeroed, 'retefuente-declarante')).toEqual(press([], 'retefuente-declarante'));
  });

  it('always replaces with ReteICA and another withholding at rate 0 for the operator to fill', () => {
    const typed: PurchaseWithholding[] = [
      { baseCop: 50_000, concept: 'reteica', customName: 'ReteICA', percentage: 0.966 },
      { baseCop: 50_000, concept: 'other', customName: 'Estampilla', percentage: 1 },
    ];
    expect(press(typed, 'reteica', 'other')).toEqual([
      { baseCop: 100_000, concept: 'reteica', customName: 'ReteICA', percentage: 0 },
      { baseCop: 100_000, concept: 'other', customName: '', percentage: 0 },
    ]);
  });

  it('disables ReteIVA without VAT and says why', () => {
    const reteiva = preset('reteiva-general');
    expect([isPresetDisabled(reteiva, 0), presetNote(reteiva, 0)]).toEqual([true, 'Esta compra no tiene IVA']);
    expect([isPresetDisabled(reteiva, 1), presetNote(reteiva, 1)]).toEqual([false, 'Solo para agentes de ReteIVA']);
    expect(isPresetDisabled(preset('retefuente-declarante'), 0)).toBe(false);
  });

  it('shows what each preset would withhold now', () => {
    expect(withholdingPresets.map((shown) => presetAmountCop(shown, { subtotalCop: 25_750, taxCop: 3_988 }))).toEqual([644, 901, 598]);
  });
});

describe('withholding information', () => {
  it.each([
    [1_414_098, ' Esta compra alcanza la base.'],
    [1_414_097, ' Esta compra está por debajo de esa base.'],
  ])('a subtotal of %d ends with %j', (subtotalCop, ending) => {
    expect(withholdingThresholdText(subtotalCop)).toBe(`La retención por compra general comienza desde $\u00a01.414.098 (27 UVT), sin IVA.${ending}`);
  });

  it('summarises the withholdings with a rate above 0', () => {
    expect(withholdingSummaryText([])).toBe('Tendral calcula por ti');
    expect(withholdingSummaryText(press([], 'retefuente-declarante', 'reteica'))).toBe('1 aplicada(s)');
  });
});
