// @vitest-environment node
import { xlsxColumnLetters } from './columnLetters';
import { crc32 } from './crc32';
import { xlsxSheetName } from './sheetNames';
import { dosDateTime } from './storedZip';
import type { WorkbookSheet } from './workbookSheet';
import { xlsxColumnWidths } from './worksheetXml';
import { buildXlsxWorkbook } from './xlsxWriter';
import { xlsxFileName } from './xlsxFileName';
import { shownNumbers } from './shownCells.testing';
import { readStoredZip } from './zipReader.testing';

function sheetNames(names: string[]): string[] {
  const given: string[] = [];
  names.forEach((name, i) => given.push(xlsxSheetName(name, i, given)));
  return given;
}

const name31 = 'Resumen de ventas por vendedor1';

describe('sheet names', () => {
  it.each([
    ['duplicates get a space and their position', ['Ventas', 'Ventas', 'Ventas'], ['Ventas', 'Ventas 2', 'Ventas 3']],
    ['duplicates ignore case, as spreadsheet programs do', ['Ventas', 'VENTAS'], ['Ventas', 'VENTAS 2']],
    ['a 31-character duplicate keeps 29 characters before its suffix', [name31, name31], [name31, `${name31.slice(0, 29)} 2`]],
    ['long names are cut to 31 characters', [`${name31}XYZ`], [name31]],
    ['forbidden characters become spaces and the name is trimmed', [' Caja: 1/2 [a*b?] \\x '], ['Caja  1 2  a b    x']],
    ['a name of forbidden characters only is "Hoja" and its position', ['Uno', '/:*?[]\\'], ['Uno', 'Hoja 2']],
    ['an empty name is "Hoja" and its position', [''], ['Hoja 1']],
    ['control characters are dropped', ['Caja\u0001\u0002'], ['Caja']],
    ['a suffixed name that is taken moves to the next number', ['A 2', 'A', 'A'], ['A 2', 'A', 'A 3']],
    ['the suffix itself may collide again', ['A', 'A 2', 'A'], ['A', 'A 2', 'A 3']],
  ])('%s', (_, names, expected) => {
    expect(sheetNames(names)).toEqual(expected);
  });
});

describe('column widths', () => {
  it.each<[string, WorkbookSheet, number[]]>([
    ['short texts give the minimum', { name: 'a', rows: [['abcde'], ['x']] }, [10]],
    ['a 60-character text gives the maximum', { name: 'a', rows: [['h'], ['x'.repeat(60)]] }, [42]],
    ['the longest text plus 2', { name: 'a', rows: [['Cliente'], ['Ferretería Central']] }, [20]],
    ['a given width is held between 10 and 42', { name: 'a', columns: [5, 50, 12.5], rows: [] }, [10, 42, 12.5]],
    [
      'numbers and booleans count by their text; empty cells count 0',
      { name: 'a', columns: [undefined], rows: [[1234567890123, true, null, '']] },
      [15, 10, 10, 10],
    ],
    ['rows longer than the given widths add measured columns', { name: 'a', columns: [30], rows: [['a', 'b'.repeat(20)]] }, [30, 22]],
    ['no rows and no widths give no columns', { name: 'a', rows: [] }, []],
  ])('%s', (_, sheet, widths) => {
    expect(xlsxColumnWidths(sheet)).toEqual(widths);
  });
});

describe('small rules', () => {
  it.each([
    [0, 'A'],
    [25, 'Z'],
    [26, 'AA'],
    [27, 'AB'],
    [51, 'AZ'],
    [52, 'BA'],
    [701, 'ZZ'],
    [702, 'AAA'],
    [16383, 'XFD'],
  ])('column %i is %s', (position, letters) => {
    expect(xlsxColumnLetters(position)).toBe(letters);
  });

  it.each([
    ['Ventas por día / Bogotá', 'Ventas-por-dia-Bogota'],
    ['  Cartera_2025.enero  ', 'Cartera_2025.enero'],
    ['ñandú  & ÁRBOL', 'nandu-ARBOL'],
    ['corte--mes_1', 'corte--mes_1'],
    ['¿?¡!/\\', 'reporte'],
    ['', 'reporte'],
  ])('the file base name of %j is %j', (base, fileName) => {
    expect(xlsxFileName(base)).toBe(fileName);
  });

  it('stamps DOS date and time from the local clock', () => {
    expect(dosDateTime(new Date(2025, 2, 9, 14, 35, 59))).toEqual({
      date: (45 << 9) | (3 << 5) | 9,
      time: (14 << 11) | (35 << 5) | 29,
    });
    expect(dosDateTime(new Date(1975, 0, 1, 0, 0, 0)).date).toBe((1 << 5) | 1);
  });

  it('computes the ZIP CRC-32 across pieces', () => {
    const text = new TextEncoder().encode('123456789');
    expect(crc32([text])).toBe(0xcbf43926);
    expect(crc32([text.subarray(0, 4), new Uint8Array(0), text.subarray(4)])).toBe(0xcbf43926);
  });

  it('refuses a workbook without sheets', () => {
    expect(() => buildXlsxWorkbook([])).toThrow('El libro debe tener al menos una hoja.');
  });
});

describe('workbook package', () => {
  const now = new Date(2025, 5, 30, 23, 59, 58);
  const sheets: WorkbookSheet[] = [
    { name: 'Ventas', rows: [['Producto', 2024, true], ['Tornillo <1/4"> & \'tuerca\'', 1500, false], ['  dos espacios  ', Infinity, null]] },
    { name: 'Ventas', columns: [12], rows: [['Solo encabezado']] },
    { name: '[]', rows: [] },
  ];
  const parts = readStoredZip(buildXlsxWorkbook(sheets, now));
  const text = (path: string) => new TextDecoder().decode(parts.entries.find((entry) => entry.path === path)!.data);

  it('holds the eight parts in order, counted twice by the end record', () => {
    expect(parts.entries.map((entry) => entry.path)).toEqual([
      '[Content_Types].xml',
      '_rels/.rels',
      'xl/workbook.xml',
      'xl/_rels/workbook.xml.rels',
      'xl/styles.xml',
      'xl/worksheets/sheet1.xml',
      'xl/worksheets/sheet2.xml',
      'xl/worksheets/sheet3.xml',
    ]);
    expect(parts.endRecord).toEqual({ entriesOnDisk: 8, entriesTotal: 8, centralOffset: parts.localSize });
    for (const entry of parts.entries) {
      expect(entry).toMatchObject({ ...dosDateTime(now), flags: 0x0800, method: 0, crcMatches: true, central: true });
      expect(text(entry.path).startsWith('<?xml version="1.0" encoding="UTF-8" standalone="yes"?><')).toBe(true);
      expect(text(entry.path)).not.toMatch(/>\s+</);
    }
  });

  it('names the sheets and links them to their parts', () => {
    expect(text('xl/workbook.xml')).toContain(
      '<sheets><sheet name="Ventas" sheetId="1" r:id="rId1"/><sheet name="Ventas 2" sheetId="2" r:id="rId2"/><sheet name="Hoja 3" sheetId="3" r:id="rId3"/></sheets>',
    );
    expect(text('xl/_rels/workbook.xml.rels')).toContain('Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"');
    expect(text('[Content_Types].xml')).toContain('<Override PartName="/xl/worksheets/sheet3.xml"');
  });

  it('writes styled, escaped cells, the frozen header, widths and the filter', () => {
    const sheet1 = text('xl/worksheets/sheet1.xml');
    expect(sheet1).toContain('<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>');
    expect(sheet1).toContain('<col min="1" max="1" width="28" customWidth="1"/>');
    expect(sheet1).toContain(
      '<row r="1"><c r="A1" s="1" t="inlineStr"><is><t xml:space="preserve">Producto</t></is></c><c r="B1" s="1"><v>2024</v></c><c r="C1" s="1" t="b"><v>1</v></c></row>',
    );
    expect(sheet1).toContain(
      '<c r="A2" s="0" t="inlineStr"><is><t xml:space="preserve">Tornillo &lt;1/4&quot;&gt; &amp; &apos;tuerca&apos;</t></is></c><c r="B2" s="2"><v>1500</v></c><c r="C2" s="0" t="b"><v>0</v></c>',
    );
    expect(sheet1).toContain('<t xml:space="preserve">  dos espacios  </t></is></c><c r="B3" s="2"><v>0</v></c><c r="C3" s="0"/></row>');
    expect(sheet1).toContain('<autoFilter ref="A1:C3"/>');

    const sheet2 = text('xl/worksheets/sheet2.xml');
    expect(sheet2).toContain('<cols><col min="1" max="1" width="12" customWidth="1"/></cols>');
    expect(sheet2).not.toContain('autoFilter');

    const sheet3 = text('xl/worksheets/sheet3.xml');
    expect(sheet3).toContain('<sheetData></sheetData>');
    expect(sheet3).not.toContain('<cols>');
    expect(sheet3).not.toContain('autoFilter');
  });

  it('drops characters XML cannot hold and keeps tab, line feed and carriage return', () => {
    const bytes = buildXlsxWorkbook([{ name: 'a', rows: [['a\u0000b\u0007c\u000bd\u001fe\ufffff\tg\nh\ri\u007fj']] }], now);
    const sheet = new TextDecoder().decode(readStoredZip(bytes).entries[5].data);
    expect(sheet).toContain('<t xml:space="preserve">abcdef\tg\nh\ri\u007fj</t>');
  });

  it('writes numbers in their shortest decimal form, fractions to the thousandth', () => {
    const bytes = buildXlsxWorkbook([{ name: 'a', rows: [['h'], [0.1 + 0.2], [-0], [1e21], [NaN]]}], now);
    const sheet = new TextDecoder().decode(readStoredZip(bytes).entries[5].data);
    expect(sheet).toContain('<c r="A2" s="3"><v>0.3</v></c>');
    expect(sheet).toContain('<c r="A3" s="2"><v>0</v></c>');
    expect(sheet).toContain('<v>1e+21</v>');
    expect(sheet).toContain('<c r="A5" s="2"><v>0</v></c>');
  });
});

describe('number formats', () => {
  const bytes = buildXlsxWorkbook([
    {
      name: 'Cifras',
      shareColumns: [1],
      rows: [
        ['Cantidad', 'Participación'],
        [12.5, 0.86],
        [88.25, 0.085],
        [0.013999999999999999, 0.013999999999999999],
        [1500, 1],
        [2.0004, 0],
      ],
    },
  ]);

  it.each([
    ['A2', '12.5', 12.5],
    ['A3', '88.25', 88.25],
    ['A4', '0.014', 0.014],
    ['A5', '1,500', 1500],
    ['A6', '2', 2],
    ['B2', '86.0%', 0.86],
    ['B3', '8.5%', 0.085],
    ['B4', '1.4%', 0.014],
    ['B5', '100.0%', 1],
    ['B6', '0.0%', 0],
  ])('%s reads back as %j, holding %d', (reference, shown, value) => {
    expect(shownNumbers(bytes).get('Cifras')!.get(reference)).toEqual({ shown, value });
  });

  it('keeps the plain, header and whole-number formats in place and adds the decimal and share ones after them', () => {
    const styles = new TextDecoder().decode(readStoredZip(bytes).entries.find((entry) => entry.path === 'xl/styles.xml')!.data);
    expect(styles).toContain('<numFmts count="2"><numFmt numFmtId="164" formatCode="#,##0.###"/><numFmt numFmtId="165" formatCode="0.0%"/></numFmts><fonts ');
    expect(styles).toContain(
      '<cellXfs count="5"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>' +
        '<xf numFmtId="0" fontId="1" fillId="2" borderId="0" xfId="0" applyFont="1" applyFill="1"/>' +
        '<xf numFmtId="3" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>' +
        '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>' +
        '<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>',
    );
  });
});
