// The five kinds of one-field edit: their texts, starting value and when the value can be saved.
import { formatMoneyInput, parseMoneyInput } from '../../../core/money/moneyInput';
import type { PriceList, Product } from '../../records/product';
import { priceForList } from './catalogueState';

export type ProductEditTarget =
  | { kind: 'name' | 'barcode' | 'tax' | 'group'; product: Product }
  | { kind: 'price'; product: Product; list: PriceList };

export const noGroupValue = '';

export interface EditorTexts {
  title: string;
  label: string;
  success: string;
}

export function editorTexts(target: ProductEditTarget): EditorTexts {
  switch (target.kind) {
    case 'name':
      return { title: 'Cambiar nombre del producto', label: 'Nuevo nombre', success: 'Nombre del producto actualizado y registrado en auditoría.' };
    case 'barcode':
      return { title: 'Cambiar código de barras', label: 'Nuevo código de barras', success: 'Código de barras actualizado y registrado en auditoría.' };
    case 'tax':
      return { title: 'Cambiar IVA del producto', label: 'Nuevo IVA', success: 'IVA del producto actualizado y registrado en auditoría.' };
    case 'group':
      return { title: 'Cambiar grupo del producto', label: 'Nuevo grupo', success: 'Grupo del producto actualizado y registrado en auditoría.' };
    case 'price':
      return { title: `Precio ${target.list.name}`, label: 'Precio de venta', success: `Precio ${target.list.name} actualizado correctamente.` };
  }
}

/** The field's text when the editor opens. */
export function initialEditorValue(target: ProductEditTarget): string {
  const { product } = target;
  switch (target.kind) {
    case 'name':
      return product.name;
    case 'barcode':
      return product.barcode;
    case 'tax':
      return String(product.taxRate);
    case 'group':
      return product.groupId ?? noGroupValue;
    case 'price':
      return formatMoneyInput(String(priceForList(product, target.list)));
  }
}

/** The barcode field keeps digits only, as typed. */
export function barcodeInput(text: string): string {
  return text.replace(/\D/g, '');
}

export function canSaveEdit(target: ProductEditTarget, value: string): boolean {
  const { product } = target;
  switch (target.kind) {
    case 'name': {
      const name = value.trim();
      return name.length >= 2 && name.length <= 120 && name !== product.name;
    }
    case 'barcode':
      return value !== '' && value !== product.barcode;
    case 'tax':
      return Number(value) !== product.taxRate;
    case 'group':
      return value !== (product.groupId ?? noGroupValue);
    case 'price': {
      const amount = parseMoneyInput(value);
      return Number.isFinite(amount) && amount > 0 && amount !== priceForList(product, target.list);
    }
  }
}
