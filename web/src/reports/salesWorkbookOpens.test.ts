// @vitest-environment node
// A downloaded sales workbook as a spreadsheet program opens it: LibreOffice reads all five sheets.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sheetsAsLibreOfficeReadsThem } from '../core/spreadsheet/libreOfficeCsv.testing';
import { buildXlsxWorkbook } from '../core/spreadsheet/xlsxWriter';
import { electronicReturn, fixtureSales, manualReturn } from './reportFixtures.testing';
import { buildSalesReportWorkbook } from './salesReportWorkbook';

describe('a sales workbook in LibreOffice', () => {
  let folder = '';
  beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), 'tendral-sales-workbook-'));
  });
  afterAll(() => {
    rmSync(folder, { recursive: true, force: true });
  });

  it('opens with its five sheets and their figures', { timeout: 180_000 }, () => {
    const workbook = join(folder, 'ventas.xlsx');
    const sheets = buildSalesReportWorkbook({ from: '2026-03-01', to: '2026-03-31', sales: fixtureSales, returns: [electronicReturn, manualReturn] });
    writeFileSync(workbook, buildXlsxWorkbook(sheets));

    const opened = sheetsAsLibreOfficeReadsThem(workbook, folder);
    expect([...opened.keys()]).toEqual(['Devoluciones', 'Facturas electrónicas', 'Productos vendidos', 'Remisiones', 'Resumen']);
    const csv = (sheet: string) => opened.get(sheet)!.split('\n');
    expect(csv('Resumen')).toContain('Total,2,4.5,145000,12900,17100,132100,71400,11400,60700,35000,20000,36%,66050');
    expect(csv('Remisiones')[2]).toMatch(/^R-2,.*,ANULADA · excluida de totales\. Cliente desistió$/);
    expect(csv('Devoluciones')).toHaveLength(4);
    expect(csv('Productos vendidos')).toHaveLength(5);
  });
});
