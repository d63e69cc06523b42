import { portfolioDateText } from '../../portfolio/portfolioDates';

/** A receipt's date in the history, written as the portfolio's payment history writes it. */
export function formatReceiptDate(receivedAt: string): string {
  return portfolioDateText(receivedAt);
}
