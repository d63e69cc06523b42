// The five one-sheet workbooks of purchasing. Payables, returns and performance are the current
// state, so their range only gives the cut-off date.
import type { WorkbookSheet } from '../../core/spreadsheet/workbookSheet';
import type { AssistantReportRange } from './reportRequestRecords';
import type {
  ReportPurchase,
  ReportSupplierPayable,
  ReportSupplierPayment,
  ReportSupplierPerformance,
  ReportSupplierReturn,
} from './supplierReportRecords';
import { titledSheet } from './titledSheet';

export function purchasesSheet(purchases: readonly ReportPurchase[], { from, to }: AssistantReportRange): WorkbookSheet {
  return titledSheet(
    {
      name: 'Compras',
      columns: [18, 20, 28, 18, 18, 18],
      title: ['Reporte de compras', `Desde ${from}`, `Hasta ${to}`],
      headings: ['Documento', 'Fecha', 'Proveedor', 'Factura proveedor', 'Total', 'Estado'],
    },
    purchases.map((purchase) => [
      purchase.number,
      purchase.invoiceDate,
      purchase.supplierName,
      purchase.supplierInvoiceNumber,
      purchase.grossTotalCop,
      purchase.paymentType === 'credit' ? 'Crédito' : 'Contado',
    ]),
  );
}

const payableStatusLabels: Record<string, string> = { overdue: 'Vencida', paid: 'Pagada' };

export function supplierPayablesSheet(payables: readonly ReportSupplierPayable[], { to }: AssistantReportRange): WorkbookSheet {
  return titledSheet(
    {
      name: 'Cuentas por pagar',
      columns: [26, 18, 18, 18, 18, 18],
      title: ['Reporte de cuentas por pagar', `Corte ${to}`],
      headings: ['Proveedor', 'Compra', 'Vencimiento', 'Saldo', 'Días vencidos', 'Estado'],
    },
    payables.map((payable) => [
      payable.supplierName,
      payable.purchaseNumber,
      payable.dueAt,
      payable.balanceCop,
      payable.daysOverdue,
      payableStatusLabels[payable.status] ?? 'Abierta',
    ]),
  );
}

export function supplierPaymentsSheet(payments: readonly ReportSupplierPayment[], { from, to }: AssistantReportRange): WorkbookSheet {
  return titledSheet(
    {
      name: 'Pagos a proveedores',
      columns: [18, 18, 26, 18, 18, 24],
      title: ['Reporte de pagos a proveedores', `Desde ${from}`, `Hasta ${to}`],
      headings: ['Comprobante', 'Fecha', 'Proveedor', 'Medio de pago', 'Valor', 'Referencia'],
    },
    payments.map((payment) => [
      payment.number,
      payment.paidAt,
      payment.supplierName,
      payment.paymentMethodName,
      payment.valueCop,
      payment.reference ?? '',
    ]),
  );
}

export function supplierReturnsSheet(returns: readonly ReportSupplierReturn[], { to }: AssistantReportRange): WorkbookSheet {
  return titledSheet(
    {
      name: 'Devoluciones',
      columns: [18, 18, 26, 18, 18, 22],
      title: ['Reporte de devoluciones a proveedores', `Corte ${to}`],
      headings: ['Documento', 'Fecha', 'Proveedor', 'Total', 'Cantidad', 'Motivo'],
    },
    returns.map((supplierReturn) => [
      supplierReturn.number,
      supplierReturn.returnedAt,
      supplierReturn.supplierName,
      supplierReturn.totalCop,
      supplierReturn.totalQuantity,
      supplierReturn.reason,
    ]),
  );
}

function fraction(percent: number | null | undefined): number | undefined {
  return typeof percent === 'number' ? percent / 100 : undefined;
}

export function supplierPerformanceSheet(suppliers: readonly ReportSupplierPerformance[], { to }: AssistantReportRange): WorkbookSheet {
  return titledSheet(
    {
      name: 'Desempeño proveedores',
      columns: [28, 18, 18, 18, 18, 18],
      title: ['Reporte de desempeño de proveedores', `Corte ${to}`],
      headings: ['Proveedor', 'Compras', 'Valor comprado', 'Participación', 'Devoluciones', 'Entrega confiable'],
      shareColumns: [3, 4, 5],
    },
    suppliers.map((supplier) => [
      supplier.supplierName,
      supplier.purchaseCount,
      supplier.totalPurchasedCop,
      fraction(supplier.walletSharePercent),
      fraction(supplier.returnRatePercent),
      fraction(supplier.deliveryReliabilityPercent),
    ]),
  );
}
