// The CSV of a period's closures for spreadsheet programs. A text that a spreadsheet would read as
// a formula gets an apostrophe in front, so a justification such as "=1+1" stays text.
import { downloadBlob } from '../../../core/spreadsheet/downloadBlob';
import type { CashHistoryReport } from './cashHistoryRecords';
import { closureReturns, closureVoids, storedAmount as amount, sumAdjustmentTotals, withdrawnAtClose } from './closureFigures';
import { adjustmentDate } from './historyDates';
import { historyTexts } from './historyTexts';
import { periodFigures } from './periodFigures';

type Cell = string | number | null | undefined;

const formulaStart = /^\s*[=+\-@]/;

export function csvCell(value: Cell): string {
  const text = typeof value === 'number' ? String(value) : (value ?? '');
  const safe = typeof value === 'string' && formulaStart.test(text) ? `'${text}` : text;
  return `"${safe.replaceAll('"', '""')}"`;
}


export interface CashSummaryCsvInput {
  report: CashHistoryReport;
  branchName: string;
  start: string;
  end: string;
}

const closureHeader = [
  'Fecha',
  'Sucursal',
  'Turno',
  'Responsable',
  'Apertura',
  'Cierre',
  'Saldo esperado al abrir',
  'Documentos',
  'Ventas en efectivo',
  'Ventas por otros medios',
  'Ventas a crédito',
  'Ventas totales',
  'Devoluciones / notas crédito',
  'Anulaciones / correcciones',
  'Venta neta',
  'Abonos recibidos',
  'Otros ingresos',
  'Gastos',
  'Efectivo esperado',
  'Efectivo contado',
  'Diferencia',
  'Efectivo guardado aparte',
  'Base siguiente turno',
  'Efectivo retirado al cierre',
  'De ese retiro, depósito bancario',
  'Nota',
];

export function buildCashSummaryCsv({ report, branchName, start, end }: CashSummaryCsvInput): string {
  const figures = periodFigures(report.closures, report.returns, report.voids);
  const rows: Cell[][] = [
    ['Tendral POS', 'Resumen de caja'],
    ['Sucursal', branchName],
    ['Desde', start],
    ['Hasta', end],
    ['Cierres confirmados', figures.closures],
    ['Documentos', figures.documents],
    ['Ventas totales', figures.grossCop],
    ['Devoluciones / notas crédito', figures.returnsCop],
    ['Anulaciones / correcciones', figures.voidsCop],
    ['Venta neta', figures.netCop],
    ['Ventas en efectivo', figures.cashSalesCop],
    ['Ventas por otros medios', figures.nonCashSalesCop],
    ['Ventas a crédito', figures.creditSalesCop],
    ['Abonos recibidos', figures.collectionsCop],
    ['Otros ingresos', figures.otherIncomeCop],
    ['Gastos', figures.expensesCop],
    ['Diferencia acumulada', figures.differenceCop],
    [],
    closureHeader,
  ];
  for (const closure of report.closures) {
    const returnsCop = sumAdjustmentTotals(closureReturns(report, closure));
    const voidsCop = sumAdjustmentTotals(closureVoids(report, closure));
    rows.push([
      closure.business_date,
      closure.branch_name,
      amount(closure.shift_number),
      closure.responsible_name ?? '',
      closure.opened_at,
      closure.closed_at ?? '',
      amount(closure.opening_expected_cop),
      amount(closure.document_count),
      amount(closure.cash_sales_cop),
      amount(closure.non_cash_sales_cop),
      amount(closure.credit_sales_cop),
      amount(closure.sales_total_cop),
      returnsCop,
      voidsCop,
      amount(closure.sales_total_cop) - returnsCop - voidsCop,
      amount(closure.collection_total_cop),
      amount(closure.other_income_cop),
      amount(closure.cash_expense_cop),
      amount(closure.expected_cash_cop),
      amount(closure.counted_cash_cop),
      amount(closure.closing_difference_cop),
      amount(closure.safeguarded_cash_cop),
      amount(closure.base_for_next_day_cop),
      withdrawnAtClose(closure),
      amount(closure.bank_deposit_cop),
      closure.justification ?? '',
    ]);
  }
  if (report.outsideClosures.length > 0) {
    rows.push([], ['Ajustes fuera de cierres — no incluidos en los totales anteriores'], ['Fecha', 'Tipo', 'Documento', 'Importe', 'Estado']);
    for (const row of report.outsideClosures) {
      rows.push([
        adjustmentDate(row),
        row.kind === 'return' ? 'Devolución' : 'Anulación / corrección',
        row.number,
        amount(row.total_cop),
        row.cash_session_id ? 'Turno sin cierre incluido' : 'Sin turno atribuido',
      ]);
    }
  }
  return rows.map((row) => row.map(csvCell).join(',')).join('\n');
}

/** Hands the CSV to the browser with a byte-order mark, so spreadsheet programs read it as UTF-8. */
export function downloadCashSummaryCsv(input: CashSummaryCsvInput): void {
  const blob = new Blob(['\uFEFF', buildCashSummaryCsv(input)], { type: 'text/csv;charset=utf-8' });
  downloadBlob(historyTexts.csv.fileName(input.start, input.end), blob);
}
