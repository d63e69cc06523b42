// The texts of the sale's payment choices, shown and printed unchanged.
import { formatCop } from '../../core/money/copFormat';

export const paymentTexts = {
  splitMethodName: 'Pago combinado',
  cashMethodName: 'Efectivo',
  otherMethodName: 'Otro medio',
  balanceComplete: '¡Total completo!',
  balanceMissing: (remainingCop: number) => `Faltan ${formatCop(remainingCop)}`,
  balanceExceeded: (excessCop: number) => `Revisa: sobran ${formatCop(excessCop)}`,
} as const;
