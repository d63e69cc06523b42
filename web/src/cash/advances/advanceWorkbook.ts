import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import type { AdvanceApplication, AdvanceReceiptAllocation } from './advanceLedgerRecords';
import { sumAdvanceReceipts } from './advanceReceiptTotals';
import { compareLedgerOrder } from './allocateAdvanceReceipts';

/** The download name of the history's workbook for a range. */
export function advanceWorkbookName(from: string, to: string): string {
  return `anticipos-${from}-a-${to}`;
}

function receiptsSheet(allocations: readonly AdvanceReceiptAllocation[], from: string, to: string): WorkbookSheet {
  const totals = sumAdvanceReceipts(allocations);
  return {
    name: 'Anticipos',
    columns: [18, 14, 34, 22, 22, 18, 18, 18, 18, 28],
    rows: [
      ['Tendral POS', 'Historial de anticipos'],
      ['Recibidos desde', from, 'Hasta', to],
      ['Uso y saldo', 'Actuales al consultar; no son saldos al cierre del período'],
      ['Distribución', 'Saldo compartido por cliente; usos asignados a los anticipos más antiguos primero'],
      ['Recibido COP', totals.receivedCop, 'Utilizado COP', totals.appliedCop, 'Devuelto COP', totals.refundedCop, 'Disponible COP', totals.availableCop],
      [],
      [
        'Comprobante', 'Fecha recibida', 'Cliente', 'Identificación', 'Medio recibido',
        'Recibido COP', 'Utilizado COP', 'Devuelto COP', 'Disponible COP', 'Referencia',
      ],
      ...allocations.map(({ movement, appliedCop, refundedCop, availableCop }) => [
        movement.number ?? '',
        movement.effectiveOn,
        movement.customerName,
        movement.customerDocument,
        movement.paymentMethodName ?? '',
        movement.amountCop,
        appliedCop,
        refundedCop,
        availableCop,
        movement.reference,
      ]),
    ],
  };
}

function movementLabel({ movement }: AdvanceApplication): string {
  if (movement.reversedAt) return 'Aplicación revertida · factura ANULADA';
  return movement.kind === 'refunded' ? 'Devuelto' : 'Aplicado a factura';
}

function applicationsSheet(allocations: readonly AdvanceReceiptAllocation[]): WorkbookSheet {
  return {
    name: 'Utilizaciones y devoluciones',
    columns: [18, 34, 24, 20, 20, 18],
    rows: [
      ['Comprobante de origen', 'Cliente', 'Fecha del movimiento', 'Movimiento', 'Factura / medio', 'Valor COP'],
      ...allocations.flatMap((allocation) =>
        allocation.applications.map((application) => [
          allocation.movement.number ?? '',
          allocation.movement.customerName,
          application.movement.effectiveOn,
          movementLabel(application),
          application.movement.saleNumber ?? application.movement.paymentMethodName ?? '',
          application.amountCop,
        ]),
      ),
    ],
  };
}

/** The two sheets of the advances workbook, the receipts oldest first, whatever order they come in. */
export function buildAdvanceWorkbookSheets(allocations: readonly AdvanceReceiptAllocation[], from: string, to: string): WorkbookSheet[] {
  const oldestFirst = allocations.toSorted((a, b) => compareLedgerOrder(a.movement, b.movement));
  return [receiptsSheet(oldestFirst, from, to), applicationsSheet(oldestFirst)];
}
