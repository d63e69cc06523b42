// A customer's order as the server keeps it: what, where and when, then its packages and, once
// invoiced, its sale. It extends the fields the sale screen reads, so one record serves both.
import type {
  DeliveryOrder as OrderToInvoice,
  DeliveryOrderLine as OrderLineToInvoice,
} from '../../records/deliveryOrder';

export type DeliveryOrderStatus = 'draft' | 'prepared' | 'invoiced' | 'cancelled';

export interface DeliveryOrderLine extends OrderLineToInvoice {
  productName: string;
}

interface PackageItem {
  lineId: string;
  /** Above 0. */
  quantity: number;
}

export interface DeliveryPackage {
  /** 1 to 20, consecutive from 1. */
  number: number;
  contents: PackageItem[];
}

/** How an invoiced order was settled, for the route sheet: what is still to collect on delivery. */
export interface OrderSettlement {
  kind: 'paid' | 'credit' | 'collect';
  balanceCop: number;
}

export interface DeliveryOrder extends OrderToInvoice {
  status: DeliveryOrderStatus;
  createdAt: string;
  customerName: string;
  /** May be empty. */
  customerPhone: string;
  address: string;
  city?: string;
  /** YYYY-MM-DD. */
  deliveryDate: string;
  notes: string;
  lines: DeliveryOrderLine[];
  /** Empty until prepared. */
  packages: DeliveryPackage[];
  saleId?: string;
  saleNumber?: string;
  saleTotalCop?: number;
  settlement?: OrderSettlement;
}

/** The body of an order save; the key order is the order sent. */
export interface SaveDeliveryOrderRequest {
  orderId: string;
  customerId: string;
  branchId: string;
  locationId: string;
  address: string;
  /** "" when empty. */
  city: string;
  deliveryDate: string;
  notes: string;
  lines: DeliveryOrderLine[];
}
