import { useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { useRemoteData } from '../../core/ui/useRemoteData';
import { formatPurchaseCop } from '../logic/purchaseText';
import { useFirstViewRead, type FirstViewRead } from '../logic/firstViewRead';
import { emptyPaymentsSummary, type SupplierPayment, type SupplierPaymentsAnswer } from '../payables/payableRecords';
import { listSupplierPayments, supplierPaymentsPath } from '../payables/payablesApi';
import { SupplierPaymentReceiptDialog } from '../payables/SupplierPaymentReceiptDialog';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { downloadPaymentsWorkbook } from './paymentsWorkbook';
import { startingPaymentFilters } from './startingPaymentFilters';
import { paymentsReportTexts as texts } from './paymentsReportTexts';
import styles from './SupplierPaymentsReport.module.css';
import { DateInput, Table, type TableColumn } from '../../core/ui';

export interface SupplierPaymentsReportProps {
  bootstrap: PurchasingBootstrap;
  branding: TenantBranding;
  tenantId: string;
  tenantName: string;
  /** The starting payments, sent by the page together with this bootstrap. */
  firstRead?: FirstViewRead<SupplierPaymentsAnswer>;
}

/** "Pagos a proveedores": the payments of a period as the server sums them, each with its voucher. */
export function SupplierPaymentsReport({ bootstrap, branding, tenantId, tenantName, firstRead }: SupplierPaymentsReportProps) {
  const [filters, setFilters] = useState(startingPaymentFilters);
  const [opened, setOpened] = useState<SupplierPayment | null>(null);
  const read = useFirstViewRead(firstRead);
  const { data, error } = useRemoteData(
    () => read(supplierPaymentsPath(filters), () => listSupplierPayments(tenantId, filters)),
    [filters.from, filters.to, filters.supplierId, filters.paymentMethodId, bootstrap],
    { tenantId, topics: [] },
  );
  const payments = data?.payments ?? [];
  const summary = data?.summary ?? emptyPaymentsSummary;
  const shownError = error === null ? null : error || texts.loadFailure;
  const set = (key: keyof typeof filters, value: string) => setFilters((current) => ({ ...current, [key]: value }));

  return (
    <section className={styles.card}>
      <div className={styles.toolbar} role="group" aria-label={texts.filters}>
        <label>
          {texts.from}
          <DateInput value={filters.from} onChange={(date) => set('from', date)} />
        </label>
        <label>
          {texts.to}
          <DateInput value={filters.to} onChange={(date) => set('to', date)} />
        </label>
        <label>
          {texts.supplier}
          <select value={filters.supplierId} onChange={(event) => set('supplierId', event.target.value)}>
            <option value="">{texts.all}</option>
            {bootstrap.suppliers.map((supplier) => (
              <option key={supplier.id} value={supplier.id}>
                {supplier.name}
              </option>
            ))}
          </select>
        </label>
        <label>
          {texts.method}
          <select value={filters.paymentMethodId} onChange={(event) => set('paymentMethodId', event.target.value)}>
            <option value="">{texts.all}</option>
            {bootstrap.paymentMethods.map((method) => (
              <option key={method.id} value={method.id}>
                {method.name}
              </option>
            ))}
          </select>
        </label>
        <button type="button" className="primary-button" onClick={() => downloadPaymentsWorkbook(payments, filters.from, filters.to)}>
          {texts.download}
        </button>
      </div>
      {shownError ? (
        <p className={styles.alert} role="alert">
          {shownError}
        </p>
      ) : null}
      <dl className={styles.figures} aria-label={texts.figures}>
        <div>
          <dt>{texts.totalPaid}</dt>
          <dd>{formatPurchaseCop(summary.totalPaidCop)}</dd>
        </div>
        <div>
          <dt>{texts.totalWithheld}</dt>
          <dd>{formatPurchaseCop(summary.totalWithheldCop)}</dd>
        </div>
        <div>
          <dt>{texts.count}</dt>
          <dd>{summary.paymentCount}</dd>
        </div>
      </dl>
      <Table
        caption={texts.tableCaption}
        columns={paymentColumns(setOpened)}
        rows={payments}
        rowKey={(payment) => payment.id}
        boxClassName={styles.tableBox}
        className={styles.table}
        empty={
          data ? (
            <div className={styles.empty}>
              <strong>{texts.emptyTitle}</strong>
              <p>{texts.emptyText}</p>
            </div>
          ) : null
        }
      />
      {opened ? <SupplierPaymentReceiptDialog branding={branding} payment={opened} tenantName={tenantName} onClose={() => setOpened(null)} /> : null}
    </section>
  );
}

function paymentColumns(onOpen: (payment: SupplierPayment) => void): TableColumn<SupplierPayment>[] {
  const heads = texts.columns;
  return [
    { key: 'date', header: heads.date, cell: (payment) => payment.paidAt },
    { key: 'supplier', header: heads.supplier, cell: (payment) => payment.supplierName },
    {
      key: 'voucher',
      header: heads.voucher,
      cell: (payment) => (
        <button type="button" className={styles.link} onClick={() => onOpen(payment)}>
          {texts.openVoucher(payment.number)}
        </button>
      ),
    },
    { key: 'method', header: heads.method, cell: (payment) => payment.paymentMethodName },
    { key: 'value', header: heads.value, cell: (payment) => formatPurchaseCop(payment.valueCop), align: 'end' },
  ];
}
