// @vitest-environment node
// The workbook as real tools read it: Info-ZIP's archive test and LibreOffice's import.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sheetsAsLibreOfficeReadsThem } from './libreOfficeCsv.testing';
import { buildXlsxWorkbook } from './xlsxWriter';

describe('a three-sheet workbook', () => {
  let folder = '';
  beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), 'tendral-workbook-'));
  });
  afterAll(() => {
    rmSync(folder, { recursive: true, force: true });
  });

  it('passes unzip -t and reads back in LibreOffice cell by cell', { timeout: 180_000 }, () => {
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
});
