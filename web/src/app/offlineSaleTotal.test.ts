// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CreateSaleRequest } from '../core/records/writeRequests';
import { saleRequestTotalCop } from './offlineSaleTotal';

const request = (documentType: CreateSaleRequest['documentType']): CreateSaleRequest => ({
  branchId: 'b1',
  customerId: 'c1',
  documentType,
  invoiceDiscountPercent: 5,
  lines: [
    { discountPercent: 10, productId: 'p1', quantity: 2, unitPriceCop: 10_000 },
    { discountPercent: 0, productId: 'p2', quantity: 0.5, unitPriceCop: 10_001 },
  ],
  locationId: 'l1',
  paymentMethodId: 'cash',
  priceListId: 'pl1',
  receivedCop: 50_000,
  sellerId: 's1',
});

describe('the total of a sale queued offline', () => {
  // 18,000 + 5,001 (half of 10,001, rounded up), less 5 % of 23,001 (1,150).
  it.each(['remittance', 'electronic'] as const)('charges the discounted lines of a %s', (documentType) => {
    expect(saleRequestTotalCop(request(documentType))).toBe(21_851);
  });
});
