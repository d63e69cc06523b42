import type { WorkbookSheet } from '../core/spreadsheet/workbookSheet';
import {
  voidedPaymentStatus,
  type ReportPaymentBehavior,
  type ReportPortfolio,
  type ReportPortfolioPayment,
  type ReportReceivable,
} from './portfolioRecords';
import { portfolioSummarySheet } from './portfolioSummarySheet';
import { ageingBucket, daysPastDue, inDateRange, reportDate, reportDateTime } from './reportDates';
import { labelOf, receivableStatusLabel } from './reportLabels';

export interface PortfolioWorkbookInput {
  portfolio: ReportPortfolio;
  from: string;
  to: string;
}

const behaviorLabels = { early: 'Paga antes', on_time: 'Paga a tiempo', late: 'Paga tarde' };

function receivablesSheet(receivables: readonly ReportReceivable[], to: string): WorkbookSheet {
  return {
    name: 'Cartera',
    columns: [18, 24, 18, 18, 16, 16, 18, 18, 18, 18, 16, 18],
    rows: [
      [
        'Factura',
        'Cliente',
        'Documento cliente',
        'Fecha emisión',
        'Fecha vencimiento',
        'Capital',
        'Intereses',
        'Total por cobrar',
        'Abonado',
        'Saldo actual',
        'Días vencidos al corte',
        'Antigüedad',
        'Estado actual',
      ],
      ...receivables.map((receivable) => [
        receivable.saleNumber,
        receivable.customerName,
        receivable.customerDocumentNumber,
        reportDate(receivable.issuedAt),
        receivable.dueAt,
        receivable.principalCop,
        receivable.interestCop,
        receivable.totalDueCop,
        receivable.paidCop,
        receivable.balanceCop,
        daysPastDue(receivable.dueAt, to),
        ageingBucket(receivable.dueAt, to),
        receivableStatusLabel(receivable.status),
      ]),
    ],
  };
}

function paymentsSheet(payments: readonly ReportPortfolioPayment[]): WorkbookSheet {
  return {
    name: 'Abonos',
    columns: [18, 18, 24, 18, 20, 18, 18, 18, 28, 28, 18, 22, 36],
    rows: [
      [
        'Recibo',
        'Fecha',
        'Cliente',
        'Documento cliente',
        'Sucursal',
        'Medio de pago',
        'Valor abonado',
        'Saldo posterior',
        'Facturas aplicadas',
        'Nota',
        'Estado',
        'Fecha anulación',
        'Motivo anulación',
      ],
      ...payments.map((payment) => [
        payment.receiptNumber || payment.id,
        reportDateTime(payment.receivedAt),
        payment.customerName,
        payment.customerDocumentNumber ?? '',
        payment.branchName,
        payment.paymentMethodName,
        payment.amountCop,
        payment.remainingBalanceAfterCop ?? 0,
        (payment.allocations ?? []).map((allocation) => `${allocation.saleNumber}: ${allocation.amountCop}`).join(' · '),
        payment.note ?? '',
        payment.status === voidedPaymentStatus ? 'ANULADO' : 'Vigente',
        reportDateTime(payment.voidedAt),
        payment.voidReason ?? '',
      ]),
    ],
  };
}

function behaviorSheet(behaviors: readonly ReportPaymentBehavior[], receivables: readonly ReportReceivable[]): WorkbookSheet {
  const customerNames = new Map<string, string>();
  for (const receivable of receivables) {
    if (!customerNames.has(receivable.customerId)) customerNames.set(receivable.customerId, receivable.customerName);
  }
  return {
    name: 'Comportamiento',
    columns: [24, 18, 18, 18, 18, 20],
    rows: [
      ['Cliente', 'Pagos', 'Total pagado', 'Antes de tiempo', 'A tiempo', 'Tarde', 'Promedio días vs vencimiento', 'Comportamiento'],
      ...behaviors.map((behavior) => [
        customerNames.get(behavior.customerId) ?? behavior.customerId,
        behavior.paymentCount,
        behavior.totalPaidCop,
        behavior.earlyCount,
        behavior.onTimeCount,
        behavior.lateCount,
        behavior.averageDaysFromDueDate,
        labelOf(behaviorLabels, behavior.status) ?? 'Sin historial',
      ]),
    ],
  };
}

/** The portfolio of a period as four sheets: summary, receivables, payments and payment behaviour. */
export function buildPortfolioWorkbook({ portfolio, from, to }: PortfolioWorkbookInput): WorkbookSheet[] {
  const receivables = portfolio.receivables.filter((receivable) => inDateRange(receivable.issuedAt, from, to));
  const payments = (portfolio.payments ?? []).filter((payment) => inDateRange(payment.receivedAt, from, to));
  const validPayments = payments.filter((payment) => payment.status !== voidedPaymentStatus);
  return [
    portfolioSummarySheet(receivables, validPayments, from, to),
    receivablesSheet(receivables, to),
    paymentsSheet(payments),
    // Behaviour is the customer's whole history, not the period's.
    behaviorSheet(portfolio.customerPaymentBehaviors ?? [], portfolio.receivables),
  ];
}
