import { formatCop } from '../../../../core/money/copFormat';
import type { OrderSettlement } from '../../records/deliveryOrder';

/** The two or three lines of the route sheet's "Cobro" cell: what the driver does about money. */
export function settlementTexts(settlement: OrderSettlement | undefined): string[] {
  switch (settlement?.kind) {
    case 'paid':
      return ['Pagado', 'No cobrar'];
    case 'credit':
      return ['A crédito', `Saldo ${formatCop(settlement.balanceCop)}`, 'No cobrar sin acuerdo.'];
    case 'collect':
      return ['Debe cobrar', formatCop(settlement.balanceCop)];
    default:
      return ['Sin verificar', 'Actualiza antes de salir.'];
  }
}
