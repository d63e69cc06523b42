// The report's workbook: every movement of the chosen period (not only the 100 on screen),
// filtered as the screen filters, in the two sheets of the movements workbook.
import { downloadXlsxWorkbook } from '../../../core/spreadsheet/xlsxWriter';
import { buildMovementsWorkbook } from '../../../reports';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import { listInventoryMovementsInRange } from '../api/movementsApi';
import { filterMovements, type MovementFilter } from '../logic/movementFilters';
import { movementTexts } from '../logic/movementTexts';

export async function downloadMovementsReport(kind: InventoryMovementKind, tenantId: string, filter: MovementFilter): Promise<void> {
  const { dateFrom, dateTo } = filter;
  const { movements } = await listInventoryMovementsInRange(kind, tenantId, {
    ...(dateFrom ? { from: dateFrom } : {}),
    ...(dateTo ? { to: dateTo } : {}),
  });
  const sheets = buildMovementsWorkbook({ kind, movements: filterMovements(movements, filter), from: dateFrom, to: dateTo });
  downloadXlsxWorkbook(movementTexts.downloadName(kind, dateFrom, dateTo), sheets);
}
