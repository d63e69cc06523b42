// @vitest-environment node
// A downloaded sales workbook as a spreadsheet program opens it: LibreOffice reads all five sheets.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { buildXlsxWorkbook } from '../core/spreadsheet/xlsxWriter';
import { electronicReturn, fixtureSales, manualReturn } from './reportFixtures.testing';
import { buildSalesReportWorkbook } from './salesReportWorkbook';

// Comma-separated, double quotes, UTF-8, raw values (not as shown), every sheet to its own file.
const csvFilter = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1';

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

    const profile = pathToFileURL(join(folder, 'profile')).href;
    execFileSync(
      'libreoffice',
      [`-env:UserInstallation=${profile}`, '--headless', '--convert-to', csvFilter, '--outdir', folder, workbook],
      { stdio: 'pipe', timeout: 170_000 },
    );
    const csvFiles = readdirSync(folder).filter((file) => file.endsWith('.csv'));
    expect(csvFiles.sort()).toEqual(
      ['Devoluciones', 'Facturas electrónicas', 'Productos vendidos', 'Remisiones', 'Resumen'].map((name) => `ventas-${name}.csv`),
    );
    const csv = (sheet: string) => readFileSync(join(folder, `ventas-${sheet}.csv`), 'utf8').split('\n');
    expect(csv('Resumen')).toContain('Total,2,4.5,145000,12900,17100,132100,71400,11400,60700,35000,20000,36%,66050');
    expect(csv('Remisiones')[2]).toMatch(/^R-2,.*,ANULADA · excluida de totales\. Cliente desistió$/);
    expect(csv('Devoluciones')).toHaveLength(4);
    expect(csv('Productos vendidos')).toHaveLength(5);
  });
});
