import { useState } from 'react';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { boundMinimumQuantity, type PriceRuleChoice } from './priceRuleDerivation';

const initialMinimum = '10';

export interface PriceRuleForm extends PriceRuleChoice {
  /** The minimum as typed, so that clearing the field to type another number does not put a 1 before it. */
  minimumText: string;
  /** The rule being edited; none while adding. */
  editingId: string | undefined;
}

const emptyForm: PriceRuleForm = {
  productId: '',
  sourcePriceListId: '',
  targetPriceListId: '',
  minimumText: initialMinimum,
  editingId: undefined,
};

/** The form's own choices; a new product forgets the lists, a new source forgets the target. */
export function usePriceRuleForm() {
  const [form, setForm] = useState<PriceRuleForm>(emptyForm);
  const minimumQuantity = boundMinimumQuantity(form.minimumText);
  return {
    form,
    /** What a save sends: the typed minimum held within its limits. */
    minimumQuantity,
    chooseProduct: (productId: string) => setForm((current) => ({ ...current, productId, sourcePriceListId: '', targetPriceListId: '' })),
    chooseSource: (sourcePriceListId: string) => setForm((current) => ({ ...current, sourcePriceListId, targetPriceListId: '' })),
    chooseTarget: (targetPriceListId: string) => setForm((current) => ({ ...current, targetPriceListId })),
    typeMinimum: (minimumText: string) => setForm((current) => ({ ...current, minimumText })),
    /** Leaving the field shows the number a save would send. */
    settleMinimum: () => setForm((current) => ({ ...current, minimumText: String(boundMinimumQuantity(current.minimumText)) })),
    edit: (rule: InvoicePriceRule) =>
      setForm({
        productId: rule.productId,
        sourcePriceListId: rule.sourcePriceListId,
        targetPriceListId: rule.targetPriceListId,
        minimumText: String(rule.minimumQuantity),
        editingId: rule.id,
      }),
    reset: () => setForm(emptyForm),
  };
}
