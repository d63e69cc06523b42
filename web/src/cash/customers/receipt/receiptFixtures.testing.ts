// A payment of Lucía Restrepo spread over two invoices, as the receipt and void tests start from.
import { billingProfileDefaults, type BillingProfile } from '../../../core/records/billingProfile';
import type { PortfolioPayment } from '../portfolioRecords';

export const receiptProfile: BillingProfile = {
  ...billingProfileDefaults,
  businessName: 'Tienda Demo S.A.S.',
  tradeName: 'Tienda Demo',
  taxId: '900123456',
  verificationDigit: '7',
  address: 'Calle 10 # 5-20',
};

export const standingPayment: PortfolioPayment = {
  id: '5f0c2a9e-1111-4222-8333-944445555666',
  receiptNumber: 'RC-000007',
  receivedAt: '2026-12-16T15:05:00.000Z',
  customerId: 'cust-lucia',
  customerName: 'Lucía Restrepo',
  customerDocumentNumber: '1020304050',
  branchName: 'Sede Chapinero',
  paymentMethodId: 'pm-cash',
  paymentMethodName: 'Efectivo',
  amountCop: 100_000,
  remainingBalanceAfterCop: 20_000,
  allocations: [
    { receivableId: 'rec-101', saleId: 'sale-101', saleNumber: 'R-000101', amountCop: 80_000, timing: 'late' },
    { receivableId: 'rec-102', saleId: 'sale-102', saleNumber: 'R-000102', amountCop: 20_000, timing: 'early' },
  ],
};
