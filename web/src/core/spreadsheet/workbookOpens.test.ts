// @vitest-environment node
// The workbook as real tools read it: Info-ZIP's archive test and LibreOffice's import.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sheetsAsLibreOfficeReadsThem } from './libreOfficeCsv.testing';
import { buildXlsxWorkbook } from './xlsxWriter';

describe('workbooks opened by real tools', () => {
  let folder = '';
  beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), 'tendral-workbook-'));
  });
  afterAll(() => {
    rmSync(folder, { recursive: true, force: true });
  });

  it('a three-sheet workbook passes unzip -t and reads back in LibreOffice cell by cell', { timeout: 180_000 }, () => {
    const workbook = join(folder, 'libro.xlsx');
    writeFileSync(
      workbook,
      buildXlsxWorkbook([
        {
          name: 'Ventas',
          rows: [
            ['Producto', 'Cantidad', 'Total', 'Pagado'],
            ['Tornillo <1/4"> & \'tuerca\'', 3, 1234567, true],
            ['Café\u0001 ñandú\u000b', 0.5, -20, false],
            ['', null, 7, ''],
          ],
        },
        { name: 'Ventas', columns: [12], rows: [['Solo encabezado']] },
        { name: 'Caja: 1/2', rows: [['Fecha', 'Valor'], ['2025-06-30', 1e21], ['tab\taquí', 0.1]] },
      ]),
    );

    const unzip = execFileSync('unzip', ['-t', workbook], { encoding: 'utf8' });
    expect(unzip).toContain('No errors detected');
    expect(unzip.match(/ OK$/gm)).toHaveLength(8);

    const sheets = sheetsAsLibreOfficeReadsThem(workbook, folder);
    const csv = (sheet: string) => sheets.get(sheet);
    expect([...sheets.keys()]).toEqual(['Caja  1 2', 'Ventas 2', 'Ventas']);
    expect(csv('Ventas')).toBe(
      'Producto,Cantidad,Total,Pagado\n"Tornillo <1/4""> & \'tuerca\'",3,1234567,TRUE\nCafé ñandú,0.5,-20,FALSE\n,,7,\n',
    );
    expect(csv('Ventas 2')).toBe('Solo encabezado\n');
    expect(csv('Caja  1 2')).toBe('Fecha,Valor\n2025-06-30,1E+021\ntab\taquí,0.1\n');
  });

  it('shows quantities with their decimals and shares as percentages in LibreOffice', { timeout: 180_000 }, () => {
    const workbook = join(folder, 'cifras.xlsx');
    writeFileSync(
      workbook,
      buildXlsxWorkbook([
        {
          name: 'Cifras',
          shareColumns: [2],
          rows: [['Producto', 'Stock', 'Participación'], ['Cemento', 12.5, 0.86], ['Arena', 1234567.891, 0.013999999999999999], ['Grava', 1500, 0.085]],
        },
      ]),
    );
    expect(sheetsAsLibreOfficeReadsThem(workbook, folder, { asShown: true }).get('Cifras')).toBe(
      'Producto,Stock,Participación\nCemento,12.5,86.0%\nArena,"1,234,567.891",1.4%\nGrava,"1,500",8.5%\n',
    );
  });
});
