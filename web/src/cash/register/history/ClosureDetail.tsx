// One closed shift explained line by line: what came in, what accounts for it, and the count.
import { formatCop } from '../../../core/money/copFormat';
import { PrintToolbar } from '../../../core/print/PrintToolbar';
import { TendralPrintFooter } from '../../../core/print/TendralPrintFooter';
import type { CashClosureRow, CashHistoryReport } from './cashHistoryRecords';
import {
  closingCountsBreakdown,
  closingDifference,
  closureReturns,
  closureVoids,
  formatCashResult,
  reconcileClosure,
  storedAmount as amount,
  sumAdjustmentTotals,
  withdrawnAtClose,
} from './closureFigures';
import { formatBusinessDate, formatShortTime } from './historyDates';
import { historyTexts } from './historyTexts';
import { Line, Tile } from './SummaryParts';
import styles from './CashHistory.module.css';

const texts = historyTexts.detail;

export interface ClosureDetailProps {
  closure: CashClosureRow;
  report: CashHistoryReport;
}

export function ClosureDetail({ closure, report }: ClosureDetailProps) {
  const returnsCop = sumAdjustmentTotals(closureReturns(report, closure));
  const voidsCop = sumAdjustmentTotals(closureVoids(report, closure));
  const legacyReturns = closureReturns(report, closure).some((row) => row.attribution === 'unique_legacy_interval');
  const adjustments = report.adjustments.filter((row) => row.session_id === closure.id);
  const difference = closingDifference(closure);
  const reconciliation = reconcileClosure(closure);
  const breakdown = closingCountsBreakdown(closure.closing_counts);
  const counted = amount(closure.counted_cash_cop);
  const nonCashCollections = amount(closure.collection_total_cop) - amount(closure.cash_collection_cop);
  const headingId = `closure-detail-${closure.id}`;

  return (
    <article className={`cash-daily-document ${styles.document}`} data-format="letter" aria-labelledby={headingId}>
      <header className={styles.documentHeader}>
        <div>
          <h3 id={headingId}>{texts.heading(amount(closure.shift_number), formatBusinessDate(closure.business_date))}</h3>
          <p>
            {closure.branch_name} · {closure.responsible_name || texts.responsibleMissing}
          </p>
          <p>
            {formatShortTime(closure.opened_at)} – {formatShortTime(closure.closed_at)}
          </p>
          <span className={styles.badge} data-highlight={difference !== 0 || undefined}>
            {texts.badge(formatCashResult(difference))}
          </span>
        </div>
        <PrintToolbar format="letter" printLabel={texts.print} />
      </header>

      <div className={styles.cards}>
        <section className={styles.card} aria-label={texts.enteredTitle}>
          <h4>{texts.enteredTitle}</h4>
          <dl className={styles.lines}>
            <Line label={texts.openingBase} value={amount(closure.opening_counted_cop)} />
            <Line label={texts.shiftSales} value={amount(closure.sales_total_cop)} />
            {returnsCop > 0 || voidsCop > 0 ? (
              <>
                <Line label={texts.returns} value={-returnsCop} />
                <Line label={texts.voids} value={-voidsCop} />
                <Line label={texts.netShiftSales} value={amount(closure.sales_total_cop) - returnsCop - voidsCop} strong />
              </>
            ) : null}
            {amount(closure.collection_total_cop) > 0 ? <Line label={texts.collections} value={amount(closure.collection_total_cop)} /> : null}
            {adjustments
              .filter((row) => row.kind === 'other_income')
              .map((row) => (
                <Line key={row.id} label={row.concept} value={amount(row.amount_cop)} />
              ))}
            {amount(closure.other_income_cop) > 0 ? <Line label={texts.otherIncomeTotal} value={amount(closure.other_income_cop)} /> : null}
            <Line label={texts.entered} value={reconciliation.enteredCop} strong />
          </dl>
          {legacyReturns ? <p className={styles.note}>{texts.legacyReturns}</p> : null}
        </section>

        <section className={styles.card} aria-label={texts.explainedTitle}>
          <h4>{texts.explainedTitle}</h4>
          <dl className={styles.lines}>
            {closure.advance_applied_cop > 0 ? <Line label={texts.advancesUsed} value={closure.advance_applied_cop} /> : null}
            {amount(closure.non_cash_sales_cop) > 0 ? <Line label={texts.nonCashSales} value={amount(closure.non_cash_sales_cop)} /> : null}
            {amount(closure.credit_sales_cop) > 0 ? <Line label={texts.creditSales} value={amount(closure.credit_sales_cop)} /> : null}
            {nonCashCollections > 0 ? <Line label={texts.nonCashCollections} value={nonCashCollections} /> : null}
            {adjustments
              .filter((row) => row.kind === 'cash_expense')
              .map((row) => (
                <Line key={row.id} label={row.concept} value={amount(row.amount_cop)} />
              ))}
            {amount(closure.cash_expense_cop) > 0 ? <Line label={texts.expensesTotal} value={amount(closure.cash_expense_cop)} /> : null}
            {amount(closure.safeguarded_cash_cop) > 0 ? <Line label={texts.safeguarded} value={amount(closure.safeguarded_cash_cop)} /> : null}
            <Line label={texts.counted} value={counted} />
            <Line label={texts.explained} value={reconciliation.explainedCop} strong />
          </dl>
          <p className={styles.note} data-highlight={reconciliation.differenceCop !== 0 || undefined}>
            {reconciliation.differenceCop === 0 ? texts.reconciled : texts.toReview(reconciliation.differenceCop)}
          </p>
        </section>
      </div>

      <details className={styles.collapsible}>
        <summary>{texts.countsSummary}</summary>
        {breakdown.length > 0 ? (
          <table className={styles.table}>
            <thead>
              <tr>
                {texts.countsColumns.map((column) => (
                  <th key={column} scope="col">
                    {column}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {breakdown.map((line) => (
                <tr key={line.key}>
                  <td>
                    <span className={styles.tag}>{line.kind}</span> {formatCop(line.valueCop)}
                  </td>
                  <td>{line.count}</td>
                  <td>{formatCop(line.subtotalCop)}</td>
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <th scope="row" colSpan={2}>
                  {texts.countsTotal}
                </th>
                <td>{formatCop(counted)}</td>
              </tr>
            </tfoot>
          </table>
        ) : (
          <p>{counted !== 0 ? texts.noCountsStored : texts.noCash}</p>
        )}
      </details>

      <dl className={styles.tiles}>
        <Tile label={texts.expectedAtOpening} value={formatCop(amount(closure.opening_expected_cop))} />
        <Tile label={texts.result} value={formatCashResult(difference)} highlight={difference !== 0} />
        <Tile label={texts.handed} value={formatCop(amount(closure.base_for_next_day_cop))} />
        <Tile label={texts.withdrawn} value={formatCop(withdrawnAtClose(closure))} />
        {amount(closure.bank_deposit_cop) > 0 ? <Tile label={texts.bankDeposit} value={formatCop(amount(closure.bank_deposit_cop))} /> : null}
      </dl>

      {closure.justification ? (
        <section className={styles.card} aria-label={texts.note}>
          <h4>{texts.note}</h4>
          <p>{closure.justification}</p>
        </section>
      ) : null}
      <TendralPrintFooter />
    </article>
  );
}
