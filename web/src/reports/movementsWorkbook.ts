import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import { whenCostsVisible } from './costColumns';
import type { ReportMovement } from './inventoryRecords';
import { movementLinesSheet } from './movementLinesSheet';
import { sumOf } from './sumOf';

export interface MovementsWorkbookInput {
  kind: string;
  /** Already filtered by the caller. */
  movements: readonly ReportMovement[];
  /** Empty when the range is open on that side. */
  from: string;
  to: string;
}

/** A list of stock entries or exits as two sheets: summary and line detail. */
export function buildMovementsWorkbook({ kind, movements, from, to }: MovementsWorkbookInput): WorkbookSheet[] {
  const costsVisible = movements.every((movement) => movement.costsVisible !== false);
  const summary: WorkbookSheet = {
    name: 'Resumen',
    columns: [28, 22, 22],
    rows: [
      [kind === 'entry' ? 'Reporte de entradas' : 'Reporte de salidas'],
      [`Desde ${from || 'inicio'}`],
      [`Hasta ${to || 'hoy'}`],
      [],
      ['Indicador', 'Valor'],
      ['Movimientos', movements.length],
      ['Líneas', sumOf(movements, 'lineCount')],
      ['Unidades', sumOf(movements, 'totalQuantity')],
      ...whenCostsVisible(costsVisible, [['Valor acumulado', sumOf(movements, 'totalValueCop')]]),
    ],
  };
  return [summary, movementLinesSheet('Detalle', movements, costsVisible)];
}
