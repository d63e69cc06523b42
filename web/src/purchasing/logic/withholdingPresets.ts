// The buttons of the withholding editor as data, and what pressing one does to the list.
import type { PurchaseWithholding, WithholdingConcept } from '../records/withholding';
import { formatPurchaseCop } from './purchaseText';
import { generalPurchaseWithholdingThresholdCop, withholdingValueCop } from './withholdings';

export interface WithholdingPreset {
  id: string;
  /** The name the withholding it makes carries. */
  customName: string;
  concept: WithholdingConcept;
  percentage: number;
  /** What the rate applies to, taken when the button is pressed. */
  base: 'subtotal' | 'tax';
  /** A toggle removes its own withholding when pressed again; a replace always puts a new one. */
  mode: 'toggle' | 'replace';
  /** The button's text: a tag, title and note for the three main ones, one line for the special cases. */
  tag?: string;
  title: string;
  note?: string;
}

export interface WithholdingBases {
  subtotalCop: number;
  taxCop: number;
}

export const withholdingPresets: readonly WithholdingPreset[] = [
  {
    id: 'retefuente-declarante',
    customName: 'Compra de productos · proveedor declarante',
    concept: 'retefuente',
    percentage: 2.5,
    base: 'subtotal',
    mode: 'toggle',
    tag: 'Más usada',
    title: 'Productos · 2,5%',
    note: 'Proveedor que declara renta',
  },
  {
    id: 'retefuente-no-declarante',
    customName: 'Compra de productos · proveedor no declarante',
    concept: 'retefuente',
    percentage: 3.5,
    base: 'subtotal',
    mode: 'toggle',
    tag: 'Alternativa',
    title: 'Productos · 3,5%',
    note: 'Proveedor que no declara renta',
  },
  {
    id: 'reteiva-general',
    customName: 'ReteIVA · tarifa general',
    concept: 'reteiva',
    percentage: 15,
    base: 'tax',
    mode: 'toggle',
    tag: 'Sobre el IVA',
    title: 'ReteIVA · 15%',
    note: 'Solo para agentes de ReteIVA',
  },
];

export const specialWithholdingCases: readonly WithholdingPreset[] = [
  {
    id: 'retefuente-agro',
    customName: 'Productos agropecuarios sin procesamiento',
    concept: 'retefuente',
    percentage: 1.5,
    base: 'subtotal',
    mode: 'toggle',
    title: 'Agro sin procesar · 1,5% · desde 92 UVT',
  },
  {
    id: 'retefuente-cafe',
    customName: 'Café pergamino o cereza',
    concept: 'retefuente',
    percentage: 0.5,
    base: 'subtotal',
    mode: 'toggle',
    title: 'Café pergamino o cereza · 0,5% · desde 160 UVT',
  },
  { id: 'reteica', customName: 'ReteICA', concept: 'reteica', percentage: 0, base: 'subtotal', mode: 'replace', title: 'ReteICA · ingresar tarifa municipal' },
  { id: 'other', customName: '', concept: 'other', percentage: 0, base: 'subtotal', mode: 'replace', title: 'Otra retención · ingresar tarifa' },
];

export const withholdingEditorTexts = {
  noTaxNote: 'Esta compra no tiene IVA',
  noneApplied: 'Tendral calcula por ti',
  reteicaNote: 'ReteICA depende del municipio, por eso Tendral no inventa una tarifa nacional.',
} as const;

const baseOf = (preset: WithholdingPreset, { subtotalCop, taxCop }: WithholdingBases) => (preset.base === 'tax' ? taxCop : subtotalCop);

/** Pressed while a withholding with its name and a rate above 0 exists. */
export function isPresetActive(withholdings: readonly PurchaseWithholding[], preset: WithholdingPreset): boolean {
  return preset.mode === 'toggle' && withholdings.some((withholding) => withholding.customName === preset.customName && withholding.percentage > 0);
}

/** A withholding on the VAT cannot be added to a purchase without VAT. */
export function isPresetDisabled(preset: WithholdingPreset, taxCop: number): boolean {
  return preset.base === 'tax' && !(taxCop > 0);
}

export function presetNote(preset: WithholdingPreset, taxCop: number): string | undefined {
  return isPresetDisabled(preset, taxCop) ? withholdingEditorTexts.noTaxNote : preset.note;
}

/** What the preset would withhold now. */
export function presetAmountCop(preset: WithholdingPreset, bases: WithholdingBases): number {
  return withholdingValueCop({ baseCop: baseOf(preset, bases), percentage: preset.percentage });
}

/**
 * Pressing a button: an active toggle removes the withholdings of its name; otherwise the
 * withholding of its concept (at most one per concept) gives way to a new one, in its place.
 */
export function applyWithholdingPreset(
  withholdings: readonly PurchaseWithholding[],
  preset: WithholdingPreset,
  bases: WithholdingBases,
): PurchaseWithholding[] {
  if (isPresetActive(withholdings, preset)) return withholdings.filter((withholding) => withholding.customName !== preset.customName);
  const made: PurchaseWithholding = {
    baseCop: baseOf(preset, bases),
    concept: preset.concept,
    customName: preset.customName,
    percentage: preset.percentage,
  };
  const at = withholdings.findIndex((withholding) => withholding.concept === preset.concept);
  if (at < 0) return [...withholdings, made];
  return withholdings.flatMap((withholding, index) => (index === at ? [made] : withholding.concept === preset.concept ? [] : [withholding]));
}

/** The information under the presets; nothing is blocked or added by it. */
export function withholdingThresholdText(subtotalCop: number): string {
  const reach = subtotalCop < generalPurchaseWithholdingThresholdCop ? ' Esta compra está por debajo de esa base.' : ' Esta compra alcanza la base.';
  return `La retención por compra general comienza desde ${formatPurchaseCop(generalPurchaseWithholdingThresholdCop)} (27 UVT), sin IVA.${reach}`;
}

/** The collapsed block's summary. */
export function withholdingSummaryText(withholdings: readonly PurchaseWithholding[]): string {
  const applied = withholdings.filter((withholding) => withholding.percentage > 0).length;
  return applied > 0 ? `${applied} aplicada(s)` : withholdingEditorTexts.noneApplied;
}
