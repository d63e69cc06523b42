import type { Receivable, ReceivableStatus } from '../../receivableRecord';
import { receivableStatus } from '../../receivableStatus';
import type { Portfolio } from '../portfolioRecords';
import { urgencyFigures } from './portfolioSummary';

/** The portfolio dated against today (the Bogota business date): every status and the urgency figures. */
export function refreshReceivableStatuses(portfolio: Portfolio, today: string): Portfolio {
  // An open receivable's status depends on its due date alone, and many share one: date each once.
  const openStatusByDueDate = new Map<string, ReceivableStatus>();
  const statusOf = (receivable: Receivable): ReceivableStatus => {
    if (receivable.balanceCop <= 0) return 'paid';
    let status = openStatusByDueDate.get(receivable.dueAt);
    if (status === undefined) openStatusByDueDate.set(receivable.dueAt, (status = receivableStatus(receivable, today)));
    return status;
  };
  const receivables = portfolio.receivables.map((receivable) => {
    const status = statusOf(receivable);
    return status === receivable.status ? receivable : { ...receivable, status };
  });
  return { ...portfolio, receivables, summary: { ...portfolio.summary, ...urgencyFigures(receivables) } };
}
