import { useCallback, useEffect, useMemo, useState } from 'react';
import { withBillingProfileDefaults } from '../../core/records/billingProfile';
import { bogotaDate } from '../../core/dates/bogotaDate';
import { downloadXlsxWorkbook } from '../../core/spreadsheet/xlsxWriter';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { ModuleLoading } from '../../core/workspace/ModuleLoading';
import { whenIdle } from '../../core/workspace/whenIdle';
import { buildSalesReportWorkbook } from '../salesReportWorkbook';
import { formatCount } from './figureText';
import { changedPeriod } from './periodDates';
import { narrowReport, prepareReportSearch, requestedReportReturns } from './reportFilters';
import { reportOperators, type ReportOperator } from './reportOperators';
import { reportRows } from './reportRows';
import { normalizedReportSearch } from './reportSearch';
import { reportSummaries } from './reportSummaries';
import { ReportSearchField } from './ReportSearchField';
import { SalesInsightsPanel } from './SalesInsightsPanel';
import { SalesKpis } from './SalesKpis';
import { SalesList } from './SalesList';
import type { SalesReportCompanions, SalesReportCustomer } from './salesReportCompanions';
import { SalesReportControls, type PeriodMode } from './SalesReportControls';
import type { SalesReportDocumentType, SalesReportFilters, SalesReportSale } from './salesReportRecords';
import { salesReportTexts as texts } from './salesReportTexts';
import { useSalesReportData } from './useSalesReportData';
import styles from './SalesReportPage.module.css';

export interface SalesReportPageProps<Sale extends SalesReportSale> {
  branding: TenantBranding;
  isActive: boolean;
  /** The owner ("Dirección"): the only one who sees costs. */
  isDirection: boolean;
  tenantId: string;
  companions: SalesReportCompanions<Sale>;
}

/** The period's sales and returns with net figures, best sellers, stock alerts, sale detail and workbook. */
export function SalesReportPage<Sale extends SalesReportSale>({ branding, isActive, isDirection, tenantId, companions }: SalesReportPageProps<Sale>) {
  const today = bogotaDate();
  const [mode, setMode] = useState<PeriodMode>('today');
  const [period, setPeriod] = useState({ from: today, to: today });
  const [branchId, setBranchId] = useState('');
  const [documentType, setDocumentType] = useState<SalesReportDocumentType>('');
  const [priceListId, setPriceListId] = useState('');
  const [operator, setOperator] = useState<ReportOperator | undefined>(undefined);
  const [searchText, setSearchText] = useState('');
  // The record itself, so a reload of the report (a sale made elsewhere) leaves an open detail in place.
  const [detailSale, setDetailSale] = useState<Sale | null>(null);
  const search = normalizedReportSearch(searchText);

  const filters: SalesReportFilters = useMemo(
    () => ({ branchId, documentType, from: period.from, priceListId, to: period.to }),
    [branchId, documentType, period, priceListId],
  );
  const data = useSalesReportData<Sale>({ tenantId, isActive, filters, listPriceLists: companions.listPriceLists });
  const shown = data.loaded && data.loadedTenantId === tenantId;
  const loadedSales = useMemo(() => (shown ? data.sales : []), [shown, data.sales]);
  const loadedReturns = useMemo(() => (shown ? data.returns : []), [shown, data.returns]);

  const operators = useMemo(() => reportOperators(loadedSales), [loadedSales]);
  const requestedReturns = useMemo(() => requestedReportReturns(loadedReturns, loadedSales, filters), [loadedReturns, loadedSales, filters]);
  const records = useMemo(
    () => ({ sales: loadedSales, returns: requestedReturns, rows: reportRows(loadedSales, requestedReturns) }),
    [loadedSales, requestedReturns],
  );
  const narrowed = useMemo(() => narrowReport(records, { operator, search }), [records, operator, search]);
  const { sales, returns, rows } = narrowed;
  const { net, sold, returned, soldProducts } = useMemo(() => reportSummaries(records.sales, narrowed.keptSales, returns), [records.sales, narrowed, returns]);
  // In idle time after an answer: the first keystroke over a year of sales would fold them all.
  useEffect(() => whenIdle(() => prepareReportSearch(loadedSales, requestedReturns)), [loadedSales, requestedReturns]);

  const costsShown = shown && isDirection && data.summary.costsVisible === true;
  const figureContext = { shown, loading: data.loading, returnsAvailable: data.returnsAvailable };
  const downloadDisabled = data.loading || !shown || !data.returnsAvailable || (sales.length === 0 && returns.length === 0);
  const operatorChoices = operator && !operators.some((offered) => offered.id === operator.id) ? [...operators, operator] : operators;

  const chooseMode = (next: PeriodMode) => {
    setMode(next);
    if (next === 'today') setPeriod({ from: today, to: today });
  };
  const openSale = useCallback((sale: Sale) => setDetailSale(sale), []);
  const download = () =>
    downloadXlsxWorkbook(
      `reporte-ventas-${period.from}-${period.to}`,
      buildSalesReportWorkbook({ costsVisible: costsShown, from: period.from, to: period.to, sales, returns }),
    );

  const customers = (data.commercial?.customers ?? []) as SalesReportCustomer[];
  const DetailDialog = companions.SaleDetailDialog;

  const count = data.loading
    ? texts.countLoading
    : shown
      ? texts.count(formatCount(net.tickets), net.tickets, formatCount(net.units), net.units)
      : texts.countUnavailable;

  return (
      <div className={`sales-report-page ${styles.page}`}>
        <header className="page-header">
          <p className="page-kicker">{texts.kicker}</p>
          <h1>{texts.title}</h1>
          <p>{texts.lead}</p>
          <p className={styles.count} data-testid="sales-report-count">
            {count}
          </p>
        </header>

        {data.optionsFailed ? (
          <p role="status" className={styles.notice}>
            {texts.optionsFailed}
          </p>
        ) : null}
        {shown && !data.returnsAvailable ? (
          <p role="status" className={styles.notice}>
            {texts.returnsUnavailable}
          </p>
        ) : null}

        <SalesKpis context={figureContext} costsShown={costsShown} net={net} sold={sold} returned={returned} />

        <SalesReportControls
          mode={mode}
          from={period.from}
          to={period.to}
          today={today}
          branchId={branchId}
          documentType={documentType}
          priceListId={priceListId}
          operatorId={operator?.id ?? ''}
          branches={data.commercial?.branches ?? []}
          priceLists={data.priceLists}
          operators={operatorChoices}
          onMode={chooseMode}
          onDate={(field, value) => setPeriod((current) => changedPeriod(current, field, value, today))}
          onBranch={setBranchId}
          onDocumentType={setDocumentType}
          onPriceList={setPriceListId}
          onOperator={(id) => setOperator(operatorChoices.find((offered) => offered.id === id))}
          actions={
            <>
              <button type="button" className="primary-button" aria-label={texts.downloadLabel} disabled={downloadDisabled} onClick={download}>
                {texts.download}
              </button>
              <button type="button" className="secondary-button" disabled={data.loading} onClick={data.refresh}>
                {texts.refresh}
              </button>
            </>
          }
        />

        <ReportSearchField text={searchText} onSearch={setSearchText} />

        <section className={styles.listPanel} data-testid="sales-list-panel" aria-label={texts.list.label} aria-busy={data.loading || undefined}>
          {data.loading ? (
            <ModuleLoading taskId="reporte-ventas" compact />
          ) : data.error ? (
            <p role="alert" className={styles.alert}>
              {data.error}
            </p>
          ) : (
            <SalesList rows={shown ? rows : []} costsShown={costsShown} onOpenSale={openSale} />
          )}
        </section>

        {shown ? (
          <SalesInsightsPanel
            soldProducts={soldProducts}
            inventory={data.inventory}
            inventoryError={data.inventoryError}
            onReloadInventory={data.reloadInventory}
          />
        ) : null}

        {detailSale && detailSale.tenantId === tenantId ? (
          <DetailDialog
            billingProfile={data.commercial ? withBillingProfileDefaults(data.commercial.billingProfile) : undefined}
            branding={branding}
            customer={customers.find((customer) => customer.id === detailSale.customerId)}
            sale={detailSale}
            onClose={() => setDetailSale(null)}
          />
        ) : null}
      </div>
  );
}
