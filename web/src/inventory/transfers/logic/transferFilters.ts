// The report's filter over the saved transfers: Bogota calendar dates of `created_at`, and a
// search over the number, locations, note and the products with their codes.
import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { Product } from '../../records/product';
import { formatTransferNumber, type InventoryTransfer } from './transferRecords';

export interface TransferFilter {
  search: string;
  dateFrom: string;
  dateTo: string;
}

function normalized(text: string): string {
  return text.normalize('NFD').replace(/\p{M}/gu, '').trim().toLocaleLowerCase('es-CO');
}

function searchTextOf(transfer: InventoryTransfer, productsById: ReadonlyMap<string, Pick<Product, 'reference' | 'barcode'>>): string {
  const parts = [formatTransferNumber(transfer.number), transfer.origin_name, transfer.destination_name, transfer.note ?? ''];
  for (const line of transfer.lines) {
    const product = productsById.get(line.productId);
    parts.push(line.productName, product?.reference ?? '', product?.barcode ?? '');
  }
  return normalized(parts.filter((part) => part !== '').join(' '));
}

function transferDate(transfer: Pick<InventoryTransfer, 'created_at'>): string {
  const instant = new Date(transfer.created_at);
  return Number.isNaN(instant.getTime()) ? transfer.created_at.slice(0, 10) : bogotaDate(instant);
}

export function filterTransfers(
  transfers: readonly InventoryTransfer[],
  { search, dateFrom, dateTo }: TransferFilter,
  products: readonly Pick<Product, 'id' | 'reference' | 'barcode'>[],
): InventoryTransfer[] {
  const query = normalized(search);
  const productsById = new Map(products.map((product) => [product.id, product]));
  return transfers.filter((transfer) => {
    const date = transferDate(transfer);
    if (dateFrom && date < dateFrom) return false;
    if (dateTo && date > dateTo) return false;
    return query === '' || searchTextOf(transfer, productsById).includes(query);
  });
}
