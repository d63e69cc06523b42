import { afterEach, describe, expect, it, vi } from 'vitest';
import { adjustment, closure, report } from './closureFixtures.testing';
import { buildCashSummaryCsv, csvCell, downloadCashSummaryCsv } from './cashSummaryCsv';

describe('csvCell', () => {
  it.each([
    ['=1+1', `"'=1+1"`],
    ['-2.000 en monedas', `"'-2.000 en monedas"`],
    ['+57 300 000', `"'+57 300 000"`],
    ['@SUMA(A1)', `"'@SUMA(A1)"`],
    ['\t=HYPERLINK("x")', `"'\t=HYPERLINK(""x"")"`],
    ['  -nota', `"'  -nota"`],
    ['Dijo "ya"', `"Dijo ""ya"""`],
    ['Sin novedad', '"Sin novedad"'],
    [-2000, '"-2000"'],
    [150000, '"150000"'],
    [null, '""'],
  ])('writes %j as %s', (value, cell) => {
    expect(csvCell(value)).toBe(cell);
  });
});

describe('buildCashSummaryCsv', () => {
  const loaded = report({
    closures: [
      closure('c-1', '2026-12-03', {
        sales_total_cop: '90000',
        cash_sales_cop: 50_000,
        non_cash_sales_cop: 40_000,
        document_count: 3,
        counted_cash_cop: 248_000,
        base_for_next_day_cop: 200_000,
        closing_difference_cop: -2_000,
        justification: '-2.000 en monedas',
        bank_deposit_cop: 40_000,
      }),
      closure('c-2', '2026-12-04', { responsible_name: null, shift_number: 2, closed_at: null, justification: null }),
    ],
    returns: [adjustment('dev-1', 'return', 12_000, { cash_session_id: 'c-1', session_status: 'closed' })],
    voids: [adjustment('rem-1', 'void', 8_000, { cash_session_id: 'c-1', session_status: 'closed' })],
    outsideClosures: [
      adjustment('dev-2', 'return', 5_000, { cash_session_id: 'open-1', session_status: 'open', business_date: '2026-12-05' }),
      adjustment('rem-2', 'correction', 3_000, { created_at: '2026-12-07T03:00:00.000Z' }),
    ],
  });
  const lines = buildCashSummaryCsv({ report: loaded, branchName: 'Sede Centro', start: '2026-12-01', end: '2026-12-31' }).split('\n');

  it('opens with seventeen rows of totals, then an empty line and the closures under their header', () => {
    expect(lines.slice(0, 18)).toEqual([
      '"Tendral POS","Resumen de caja"',
      '"Sucursal","Sede Centro"',
      '"Desde","2026-12-01"',
      '"Hasta","2026-12-31"',
      '"Cierres confirmados","2"',
      '"Documentos","3"',
      '"Ventas totales","90000"',
      '"Devoluciones / notas crédito","12000"',
      '"Anulaciones / correcciones","8000"',
      '"Venta neta","70000"',
      '"Ventas en efectivo","50000"',
      '"Ventas por otros medios","40000"',
      '"Ventas a crédito","0"',
      '"Abonos recibidos","0"',
      '"Otros ingresos","0"',
      '"Gastos","0"',
      '"Diferencia acumulada","-2000"',
      '',
    ]);
    expect(lines[18].split('","')).toHaveLength(26);
    expect(lines[18]).toMatch(/^"Fecha","Sucursal","Turno","Responsable",.*"De ese retiro, depósito bancario","Nota"$/);
  });

  it('writes each closure with its own returns, voids and withdrawal, a negative number unquoted of its apostrophe', () => {
    expect(lines[19]).toBe(
      [
        '"2026-12-03","Sede Centro","1","Marta Gómez","2026-12-03T13:00:00.000Z","2026-12-03T23:00:00.000Z","200000","3"',
        '"50000","40000","0","90000","12000","8000","70000","0","0","0","200000","248000","-2000","0","200000","48000","40000"',
        `"'-2.000 en monedas"`,
      ].join(','),
    );
    expect(lines[20]).toMatch(/^"2026-12-04","Sede Centro","2","","2026-12-04T13:00:00.000Z","",.*,"0",""$/);
  });

  it('ends with the adjustments outside the closures, with no line feed after the last row', () => {
    expect(lines.slice(21)).toEqual([
      '',
      '"Ajustes fuera de cierres — no incluidos en los totales anteriores"',
      '"Fecha","Tipo","Documento","Importe","Estado"',
      '"2026-12-05","Devolución","DEV-2","5000","Turno sin cierre incluido"',
      '"2026-12-06","Anulación / corrección","REM-2","3000","Sin turno atribuido"',
    ]);
  });

  it('has no outside section when every adjustment belongs to a closure', () => {
    const csv = buildCashSummaryCsv({ report: { ...loaded, outsideClosures: [] }, branchName: 'Sede Centro', start: '2026-12-01', end: '2026-12-31' });
    expect(csv.split('\n')).toHaveLength(21);
    expect(csv.endsWith('\n')).toBe(false);
  });
});

describe('downloadCashSummaryCsv', () => {
  afterEach(() => vi.restoreAllMocks());

  it('downloads UTF-8 text after a byte-order mark under the period name', async () => {
    let blob: Blob | undefined;
    vi.spyOn(URL, 'createObjectURL').mockImplementation((given) => {
      blob = given as Blob;
      return 'blob:csv';
    });
    vi.spyOn(URL, 'revokeObjectURL').mockImplementation(() => undefined);
    const names: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      names.push(this.download);
    });
    downloadCashSummaryCsv({ report: report(), branchName: 'Sede Centro', start: '2026-11-01', end: '2026-11-30' });
    expect(names).toEqual(['resumen-caja-2026-11-01-a-2026-11-30.csv']);
    expect(blob?.type).toBe('text/csv;charset=utf-8');
    const bytes = new Uint8Array(await blob!.arrayBuffer());
    expect([...bytes.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    expect(new TextDecoder().decode(bytes.slice(3)).startsWith('"Tendral POS","Resumen de caja"')).toBe(true);
  });
});
