import type { ComponentType } from 'react';
import type { Customer } from '../../customerRecord';
import type { PortfolioSale } from '../portfolioInvoices';

/** What the ranking and a customer's history read of a sale: its number, date, total and lines. */
export interface RankingSale extends PortfolioSale {
  number: string;
  soldAt: string;
  status: string;
  totalCop: number;
  lines: readonly { productId: string; productName: string; quantity: number; lineTotalCop: number }[];
}

export interface NewCustomerDialogProps {
  customers: readonly Customer[];
  tenantId: string;
  legacyInvoicing?: boolean;
  onCreated(customer: Customer): void;
  onClose(): void;
}

/**
 * What the ranking shows of other folders. Selling owns the customer dialog and itself uses this
 * subsystem, and advances reads the portfolio's rules, so the workspace hands these in rather than
 * this folder importing them back.
 */
export interface RankingCompanions {
  CustomerDialog: ComponentType<NewCustomerDialogProps>;
  CustomerAdvances: ComponentType<{ tenantId: string; customerId: string }>;
}
