// What the sale screen hands the validation dialog, taken once when it opens: later cart changes
// do not reach an open dialog.
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import { creditSettingsOf, withBillingProfileDefaults, type BillingProfile, type CreditSettings } from '../../settings';
import type { Customer } from '../records/customer';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { InvoiceCartLine, SaleDocumentType } from '../records/invoiceCartLine';
import { orderObservations } from './orderInvoicing';
import { validationPriceListName } from './saleValidation';
import type { SaleState } from './saleState';

export interface ValidationInputs {
  billingProfile: BillingProfile;
  orderId?: string;
  initialObservations?: string;
  branchId: string;
  branchName: string;
  creditSettings: CreditSettings;
  customer: Customer;
  invoiceType: SaleDocumentType;
  lines: InvoiceCartLine[];
  locationId: string;
  locationName: string;
  paymentMethods: CatalogOption[];
  priceListId: string;
  priceListName: string;
  sellerId: string;
  sellerName: string;
}

function nameOf(options: readonly CatalogOption[], id: string): string {
  return options.find((option) => option.id === id)?.name ?? '';
}

/** Call only when the sale can be validated (both bootstraps and a customer are there). */
export function validationInputsOf(state: SaleState, order: DeliveryOrder | null): ValidationInputs {
  const commercial = state.commercial!;
  const inventory = state.inventory!;
  return {
    billingProfile: withBillingProfileDefaults(commercial.billingProfile),
    ...(order ? { orderId: order.id, initialObservations: orderObservations(order) } : {}),
    branchId: state.branchId,
    branchName: nameOf(commercial.branches, state.branchId),
    creditSettings: creditSettingsOf(commercial.creditSettings),
    customer: state.customer!,
    invoiceType: state.documentType,
    lines: [...state.lines],
    locationId: state.locationId,
    locationName: nameOf(inventory.locations, state.locationId),
    paymentMethods: commercial.paymentMethods,
    priceListId: state.priceListId,
    priceListName: validationPriceListName(state.lines),
    sellerId: state.sellerId,
    sellerName: nameOf(commercial.sellers, state.sellerId),
  };
}
