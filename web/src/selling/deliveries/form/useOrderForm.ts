import { useRef, useState } from 'react';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { CommercialBootstrap, InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import type { Product } from '../../../inventory';
import type { Customer } from '../../records/customer';
import { saveDeliveryOrder } from '../api/deliveriesApi';
import { addOrderLine, canAddOrderDraft, orderAvailableQuantity, orderDraftPrice } from '../logic/orderDraftLine';
import { enterResultIndex, moveActiveResult, searchOrderProducts } from '../logic/orderProductSearch';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { editingForm, emptyDraft, freshOrderForm, saveRequestOf, withCustomer, withDefaults, type OrderFormState } from './orderFormState';
import { orderFormTexts as texts } from './orderFormTexts';
import { operationFailureText } from './operationFailureText';

export interface OrderFormInputs {
  commercial: CommercialBootstrap;
  inventory: InventoryBootstrap;
  tenantId: string;
  /** A write of the page runs: the form does not save meanwhile. */
  busy: boolean;
  setMessage(message: string): void;
  reloadSnapshot(): Promise<void>;
}

type TextField = 'address' | 'city' | 'deliveryDate' | 'notes' | 'branchId' | 'locationId';

/**
 * The order form: a new order or the edit of one draft. Saving has its own lock beside the page's
 * busy flag, and the order id survives a failed save so that the retry saves the same order.
 */
export function useOrderForm(inputs: OrderFormInputs | null) {
  const [held, setForm] = useState<OrderFormState>(() => freshOrderForm(bogotaDate(), crypto.randomUUID()));
  const [saving, setSaving] = useState(false);
  const saveLock = useRef(false);

  // Branch, warehouse and list left empty show, and save, the tenant's defaults.
  const form = inputs
    ? withDefaults(held, { branches: inputs.commercial.branches, locations: inputs.inventory.locations, priceLists: inputs.inventory.priceLists })
    : held;
  const products = inputs?.inventory.products ?? [];
  const rules = inputs?.commercial.invoicePriceRules ?? [];
  const customers = (inputs?.commercial.customers ?? []) as Customer[];
  const product = products.find((candidate) => candidate.id === form.draft.productId);
  const results = searchOrderProducts(products, form.draft.search, { loaded: inputs !== null, productChosen: product !== undefined });
  const available = product ? orderAvailableQuantity(product, form.locationId, form.lines) : 0;
  const canAdd = canAddOrderDraft({ product, quantity: form.draft.quantity, unitPriceCop: form.draft.unitPriceCop }, available);

  function setDraft(change: Partial<OrderFormState['draft']>) {
    setForm((state) => ({ ...state, draft: { ...state.draft, ...change } }));
  }

  function priceFor(chosen: Product, priceListId: string, quantity: number): number {
    return orderDraftPrice(chosen, rules, priceListId, quantity);
  }

  function chooseProduct(chosen: Product) {
    setDraft({
      productId: chosen.id,
      search: chosen.name,
      activeResult: -1,
      quantity: 1,
      discountPercent: 0,
      unitPriceCop: priceFor(chosen, form.priceListId, 1),
    });
  }

  /** Answers whether the line joined the order. */
  function addDraft(): boolean {
    if (!inputs) return false;
    const added = addOrderLine(
      form.lines,
      { product, priceListId: form.priceListId, ...form.draft },
      { invoicePriceRules: rules, locationId: form.locationId, repeatedProductLineBehavior: inputs.commercial.repeatedProductLineBehavior },
    );
    if (added.kind === 'ignored') return false;
    if (added.kind === 'refused') {
      inputs.setMessage(added.message);
      return false;
    }
    setForm((state) => ({ ...state, lines: added.lines, draft: emptyDraft }));
    inputs.setMessage('');
    return true;
  }

  function resetForm() {
    setForm((state) => freshOrderForm(bogotaDate(), crypto.randomUUID(), state));
  }

  async function save() {
    if (!inputs || saveLock.current || inputs.busy) return;
    if (form.lines.length === 0) {
      inputs.setMessage(texts.needsLines);
      return;
    }
    saveLock.current = true;
    setSaving(true);
    inputs.setMessage(texts.saving);
    const { setMessage, reloadSnapshot, tenantId } = inputs;
    try {
      await saveDeliveryOrder(saveRequestOf(form), tenantId);
      resetForm();
      setMessage(texts.saved);
      reloadSnapshot().catch(() => setMessage(texts.savedListStale));
    } catch (failure) {
      setMessage(operationFailureText(failure));
    } finally {
      saveLock.current = false;
      setSaving(false);
    }
  }

  return {
    form,
    saving,
    product,
    results,
    available,
    canAdd,

    setText(field: TextField, value: string) {
      setForm((state) => ({ ...state, [field]: value }));
    },
    typeSearch(text: string) {
      setDraft({ search: text, productId: '', activeResult: -1 });
    },
    moveActiveResult(key: 'ArrowDown' | 'ArrowUp') {
      setDraft({ activeResult: moveActiveResult(form.draft.activeResult, results.length, key) });
    },
    /** The result Enter takes: the active one, else the first. */
    enterResult(): Product | undefined {
      return results[enterResultIndex(form.draft.activeResult, results.length)];
    },
    chooseProduct,
    setQuantity(quantity: number) {
      setDraft(product ? { quantity, unitPriceCop: priceFor(product, form.priceListId, quantity) } : { quantity });
    },
    setPriceList(priceListId: string) {
      setForm((state) => ({
        ...state,
        priceListId,
        draft: product ? { ...state.draft, unitPriceCop: priceFor(product, priceListId, state.draft.quantity) } : state.draft,
      }));
    },
    setUnitPrice(unitPriceCop: number) {
      setDraft({ unitPriceCop });
    },
    setDiscount(discountPercent: number) {
      setDraft({ discountPercent });
    },
    addDraft,
    setLineDiscount(lineId: string, discountPercent: number) {
      setForm((state) => ({ ...state, lines: state.lines.map((line) => (line.lineId === lineId ? { ...line, discountPercent } : line)) }));
    },
    removeLine(lineId: string) {
      setForm((state) => ({ ...state, lines: state.lines.filter((line) => line.lineId !== lineId) }));
    },
    chooseCustomer(customer: Customer) {
      setForm((state) => withCustomer(state, customer));
    },
    resetForm,
    /** Loads a draft into the form; the page brings the form's heading into view. */
    startEditing(order: DeliveryOrder) {
      setForm((state) => editingForm(state, order, customers));
      inputs?.setMessage(texts.editing(order.number));
    },
    save,
  };
}

export type OrderFormModel = ReturnType<typeof useOrderForm>;
