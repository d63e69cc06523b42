import type { CreateSaleRequest } from './writeRequests';

/** The amount charged for a sale request; the sale arithmetic belongs to selling, so the app provides it. */
export type SaleTotalReader = (request: CreateSaleRequest) => number;

let reader: SaleTotalReader | undefined;

export function provideSaleTotal(saleTotal: SaleTotalReader): void {
  reader = saleTotal;
}

export function saleTotalCop(request: CreateSaleRequest): number {
  if (!reader) throw new Error('no sale total reader provided');
  return reader(request);
}
