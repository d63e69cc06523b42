import { Table, type TableColumn } from '../../core/ui';
import { formatPurchaseCop, formatPurchaseQuantity } from '../logic/purchaseText';
import { returnViewTexts as texts } from './returnTexts';
import type { SupplierReturn } from './supplierReturnRecords';
import styles from './SupplierReturns.module.css';

export interface ReturnHistoryProps {
  returns: readonly SupplierReturn[];
  onOpenVoucher(supplierReturn: SupplierReturn): void;
}

/** The returns already recorded, folded away until asked for; nothing without any. */
export function ReturnHistory({ returns, onOpenVoucher }: ReturnHistoryProps) {
  if (returns.length === 0) return null;
  return (
    <details className={styles.history}>
      <summary>
        <strong>{texts.historyTitle}</strong> <span className={styles.muted}>{texts.historyCount(returns.length)}</span>
      </summary>
      <Table columns={historyColumns(onOpenVoucher)} rows={returns} rowKey={(entry) => entry.id} />
    </details>
  );
}

function historyColumns(onOpenVoucher: (supplierReturn: SupplierReturn) => void): TableColumn<SupplierReturn>[] {
  const heads = texts.historyColumns;
  return [
    { key: 'date', header: heads.date, cell: (entry) => entry.returnedAt },
    {
      key: 'voucher',
      header: heads.voucher,
      cell: (entry) => (
        <button type="button" className={styles.linkButton} onClick={() => onOpenVoucher(entry)}>
          {texts.openVoucher(entry.number)}
        </button>
      ),
    },
    { key: 'supplier', header: heads.supplier, cell: (entry) => entry.supplierName },
    { key: 'quantity', header: heads.quantity, cell: (entry) => formatPurchaseQuantity(entry.totalQuantity) },
    { key: 'total', header: heads.total, cell: (entry) => formatPurchaseCop(entry.totalCop) },
  ];
}
