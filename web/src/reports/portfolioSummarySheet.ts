import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import type { ReportPortfolioPayment, ReportReceivable } from './portfolioRecords';
import { ageingBucket } from './reportDates';
import { sumOf } from './sumOf';
import { countText } from '../core/text/countText';

const portfolioNoteText =
  'La antigüedad facilita conciliación y evaluación de deterioro; el saldo mostrado es el saldo actual registrado en Tendral POS.';

/** The portfolio's indicators over the period's receivables and standing payments. */
export function portfolioSummarySheet(
  receivables: readonly ReportReceivable[],
  validPayments: readonly ReportPortfolioPayment[],
  from: string,
  to: string,
): WorkbookSheet {
  const principal = sumOf(receivables, 'principalCop');
  const interest = sumOf(receivables, 'interestCop');
  const overdue = receivables.filter(
    (receivable) => receivable.balanceCop > 0 && ageingBucket(receivable.dueAt, to) !== 'Al día',
  );
  return {
    name: 'Resumen',
    columns: [30, 22, 22],
    rows: [
      ['Reporte de cartera'],
      [`Desde ${from}`],
      [`Hasta ${to}`],
      [],
      ['Indicador', 'Valor', 'Lectura'],
      ['Facturas a crédito del periodo', receivables.length, 'Documentos emitidos'],
      ['Capital originado', principal, 'Antes de intereses'],
      ['Intereses causados', interest, 'Según reglas configuradas'],
      ['Total por cobrar originado', principal + interest, 'Capital + intereses'],
      ['Saldo actual de esas facturas', sumOf(receivables, 'balanceCop'), 'Saldo vigente al descargar'],
      ['Abonos recibidos en el periodo', sumOf(validPayments, 'amountCop'), countText(validPayments.length, 'recibo vigente', 'recibos vigentes')],
      ['Facturas vencidas al corte', overdue.length, `Corte ${to}`],
      ['Saldo vencido al corte', sumOf(overdue, 'balanceCop'), 'Base para seguimiento y deterioro'],
      [],
      ['Nota contable', portfolioNoteText],
    ],
  };
}
