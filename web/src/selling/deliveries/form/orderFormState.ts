// The order form's fields as plain data, and the moves that do not depend on the catalogue:
// starting afresh, taking defaults, editing a draft and choosing the customer.
import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import type { Customer } from '../../records/customer';
import type { DeliveryOrder, DeliveryOrderLine, SaveDeliveryOrderRequest } from '../records/deliveryOrder';

export interface DraftLineFields {
  search: string;
  productId: string;
  /** −1 while no result is active. */
  activeResult: number;
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

export interface OrderFormState {
  /** Kept across a failed save, so that the retry saves the same order. */
  orderId: string;
  editingOrderId: string | null;
  customerId: string;
  customer: Customer | null;
  branchId: string;
  locationId: string;
  address: string;
  city: string;
  deliveryDate: string;
  notes: string;
  lines: DeliveryOrderLine[];
  priceListId: string;
  draft: DraftLineFields;
}

export const emptyDraft: DraftLineFields = { search: '', productId: '', activeResult: -1, quantity: 1, unitPriceCop: 0, discountPercent: 0 };

/** A new order; branch, warehouse and price list carry over from the form before. */
export function freshOrderForm(
  today: string,
  newId: string,
  kept: Pick<OrderFormState, 'branchId' | 'locationId' | 'priceListId'> = { branchId: '', locationId: '', priceListId: '' },
): OrderFormState {
  return {
    orderId: newId,
    editingOrderId: null,
    customerId: '',
    customer: null,
    branchId: kept.branchId,
    locationId: kept.locationId,
    address: '',
    city: '',
    deliveryDate: today,
    notes: '',
    lines: [],
    priceListId: kept.priceListId,
    draft: emptyDraft,
  };
}

/** The option marked as default, else the first, else none. */
function defaultOptionId(options: readonly (Pick<CatalogOption, 'id'> & { isDefault?: boolean })[]): string {
  return (options.find((option) => option.isDefault) ?? options[0])?.id ?? '';
}

/** Empty choices take the tenant's defaults; a choice already made stays. */
export function withDefaults(
  form: OrderFormState,
  lists: { branches: readonly CatalogOption[]; locations: readonly CatalogOption[]; priceLists: readonly CatalogOption[] },
): OrderFormState {
  return {
    ...form,
    branchId: form.branchId || defaultOptionId(lists.branches),
    locationId: form.locationId || defaultOptionId(lists.locations),
    priceListId: form.priceListId || defaultOptionId(lists.priceLists),
  };
}

/** The form loaded with a draft order; its customer stays unset when it left the customer list. */
export function editingForm(form: OrderFormState, order: DeliveryOrder, customers: readonly Customer[]): OrderFormState {
  return {
    ...form,
    orderId: order.id,
    editingOrderId: order.id,
    customerId: order.customerId,
    customer: customers.find((customer) => customer.id === order.customerId) ?? null,
    branchId: order.branchId,
    locationId: order.locationId,
    address: order.address,
    city: order.city ?? '',
    deliveryDate: order.deliveryDate,
    notes: order.notes,
    lines: order.lines.map((line) => ({ ...line })),
    draft: emptyDraft,
  };
}

/** The customer's address replaces whatever was typed. */
export function withCustomer(form: OrderFormState, customer: Customer): OrderFormState {
  return { ...form, customer, customerId: customer.id, address: customer.address ?? '' };
}

export function saveRequestOf(form: OrderFormState): SaveDeliveryOrderRequest {
  return {
    orderId: form.orderId,
    customerId: form.customerId,
    branchId: form.branchId,
    locationId: form.locationId,
    address: form.address,
    city: form.city,
    deliveryDate: form.deliveryDate,
    notes: form.notes,
    lines: form.lines,
  };
}
