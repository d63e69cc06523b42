import { memo, useMemo } from 'react';
import { formatCop } from '../../core/money/copFormat';
import { DataTable } from '../../core/ui/DataTable';
import type { DataTableColumn } from '../../core/ui/dataTableColumns';
import { reportDateTime } from '../reportDates';
import { isCancelledSale } from '../salesRecords';
import { unnamedOperatorName } from './reportOperators';
import type { ReportRow } from './reportRows';
import type { SalesReportSale } from './salesReportRecords';
import { salesReportTexts } from './salesReportTexts';
import styles from './SalesReportPage.module.css';

const texts = salesReportTexts.list;

interface SalesListProps<Sale extends SalesReportSale> {
  rows: readonly ReportRow<Sale>[];
  costsShown: boolean;
  onOpenSale(sale: Sale): void;
}

function Money({ amount, negative = false }: { amount: number; negative?: boolean }) {
  return <span data-negative={negative || amount < 0 || undefined}>{formatCop(amount)}</span>;
}

function Stack({ main, detail }: { main: React.ReactNode; detail?: React.ReactNode }) {
  return (
    <div className={styles.stack}>
      <span>{main}</span>
      {detail ? <small>{detail}</small> : null}
    </div>
  );
}

function saleProfit(sale: SalesReportSale, costsShown: boolean) {
  if (!costsShown || sale.costsVisible === false) return texts.hidden;
  return <Money amount={sale.profitCop ?? 0} />;
}

// Every column but the customer's has the width its texts need when wrapped; the customer takes the rest.
function columnsFor<Sale extends SalesReportSale>(costsShown: boolean, onOpenSale: (sale: Sale) => void): DataTableColumn<ReportRow<Sale>>[] {
  const columns: DataTableColumn<ReportRow<Sale>>[] = [
    {
      key: 'document',
      header: texts.document,
      width: '9rem',
      cell: (row) => {
        if (row.kind === 'return') {
          const salesReturn = row.salesReturn;
          return (
            <div className={styles.stack} data-row-kind="return" data-id={salesReturn.id}>
              <strong>{salesReturn.creditNote.number || salesReturn.number}</strong>
              <small>{salesReturn.originalSaleNumber ? texts.returnOf(salesReturn.originalSaleNumber) : texts.returnUnrelated}</small>
            </div>
          );
        }
        const sale = row.sale;
        const cancelled = isCancelledSale(sale);
        return (
          <div className={styles.stack} data-row-kind="sale" data-id={sale.id} data-cancelled={cancelled || undefined}>
            <button type="button" className={styles.saleButton} aria-label={texts.openSale(sale.number)} onClick={() => onOpenSale(sale)}>
              {sale.number}
            </button>
            <small>
              {cancelled ? <span className={styles.cancelledMark}>{texts.cancelled} · </span> : null}
              {sale.documentType === 'electronic' ? texts.electronic : texts.remittance}
            </small>
          </div>
        );
      },
    },
    {
      key: 'date',
      header: texts.date,
      width: '7rem',
      cell: (row) => reportDateTime(row.kind === 'sale' ? row.sale.soldAt : row.salesReturn.createdAt),
    },
    {
      key: 'customer',
      header: texts.customer,
      cell: (row) => {
        const record = row.kind === 'sale' ? row.sale : row.salesReturn;
        return <Stack main={record.customerName} detail={record.customerDocumentNumber} />;
      },
    },
    { key: 'branch', header: texts.branch, width: '5.5rem', cell: (row) => (row.kind === 'sale' ? row.sale.branchName : row.salesReturn.branchName) },
    {
      key: 'operator',
      header: texts.operator,
      width: '6.5rem',
      cell: (row) => (row.kind === 'sale' ? row.sale.createdByName || unnamedOperatorName : row.salesReturn.createdByName),
    },
    { key: 'list', header: texts.priceList, width: '6rem', cell: (row) => (row.kind === 'sale' ? row.sale.priceListName : texts.creditNote) },
    {
      key: 'tax',
      header: texts.tax,
      align: 'end',
      width: '5.5rem',
      cell: (row) => (row.kind === 'sale' ? <Money amount={row.sale.taxCop} /> : <Money amount={-row.salesReturn.taxCop} negative />),
    },
    {
      key: 'total',
      header: texts.total,
      align: 'end',
      width: '7rem',
      cell: (row) => (row.kind === 'sale' ? <Money amount={row.sale.totalCop} /> : <Money amount={-row.salesReturn.totalCop} negative />),
    },
  ];
  if (costsShown) {
    columns.push({
      key: 'profit',
      header: texts.profit,
      align: 'end',
      width: '7rem',
      cell: (row) =>
        row.kind === 'sale' ? (
          saleProfit(row.sale, costsShown)
        ) : (
          <Money amount={-((row.salesReturn.subtotalCop ?? 0) - (row.salesReturn.costCop ?? 0))} negative />
        ),
    });
  }
  return columns;
}

/** The period's sales and returns, newest first; only the rows in view are drawn. */
function SalesListTable<Sale extends SalesReportSale>({ rows, costsShown, onOpenSale }: SalesListProps<Sale>) {
  const columns = useMemo(() => columnsFor(costsShown, onOpenSale), [costsShown, onOpenSale]);
  if (rows.length === 0) {
    return (
      <div className={styles.empty}>
        <strong>{texts.emptyTitle}</strong>
        <p>{texts.emptyLine}</p>
      </div>
    );
  }
  return <DataTable caption={texts.label} columns={columns} rows={rows} rowKey={(row) => row.key} rowHeight={58} height="min(70vh, 640px)" />;
}

// Draws of the page that keep its rows (a sale's detail opening or closing) leave the list alone.
export const SalesList = memo(SalesListTable) as typeof SalesListTable;
