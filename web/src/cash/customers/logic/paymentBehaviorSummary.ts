import { countText } from '../../../core/text/countText';
import { formatCop } from '../../../core/money/copFormat';
import type { CustomerPaymentBehavior } from '../portfolioRecords';

const labels = new Map([
  ['early', 'Suele pagar antes'],
  ['on_time', 'Paga a tiempo'],
  ['late', 'Necesita más tiempo'],
]);

/** How a customer pays, in one line of the receivables list. */
export function paymentBehaviorSummary(behavior: CustomerPaymentBehavior | undefined): string {
  if (!behavior) return 'Aún sin historial de abonos';
  const label = labels.get(behavior.status) ?? 'Sin historial de pagos';
  const count = countText(behavior.paymentCount, 'abono', 'abonos');
  return `${label} · ${count} por ${formatCop(behavior.totalPaidCop)}`;
}
