// The inventory workbook of the products as listed, with the period's entries and exits.
import { downloadXlsxWorkbook } from '../../../core/spreadsheet/xlsxWriter';
import type { InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import { buildInventoryWorkbook } from '../../../reports';
import { listInventoryMovementsInRange } from '../../movements/api/movementsApi';
import type { Product } from '../../records/product';
import type { ReportPeriod } from '../logic/reportPeriod';

export async function downloadInventoryWorkbook(
  tenantId: string,
  bootstrap: Pick<InventoryBootstrap, 'groups' | 'priceLists'>,
  listedProducts: readonly Product[],
  costsVisible: boolean,
  period: ReportPeriod,
): Promise<void> {
  const { movements } = await listInventoryMovementsInRange(undefined, tenantId, period);
  const sheets = buildInventoryWorkbook({
    costsVisible,
    from: period.from,
    to: period.to,
    groups: bootstrap.groups,
    priceLists: bootstrap.priceLists,
    movements,
    products: listedProducts,
  });
  downloadXlsxWorkbook(`inventario-${period.from}-${period.to}`, sheets);
}
