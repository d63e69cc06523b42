import { useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { todayInBogota } from '../logic/purchaseText';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import type { FirstViewRead } from '../logic/firstViewRead';
import type { SupplierPayablesAnswer, SupplierPayment } from './payableRecords';
import { PayableCard } from './PayableCard';
import { filterCounts, payablesGroups, workingPayables, type PayablesFilter } from './payablesBoardLogic';
import { PayablesOverview } from './PayablesOverview';
import { payablesTexts as texts } from './payablesTexts';
import { SupplierPaymentDialog } from './SupplierPaymentDialog';
import { SupplierPaymentReceiptDialog } from './SupplierPaymentReceiptDialog';
import { usePayablesList } from './usePayablesList';
import { useSupplierPaymentSender } from './useSupplierPaymentSender';
import styles from './PayablesBoard.module.css';

export interface PayablesBoardProps {
  bootstrap: PurchasingBootstrap;
  branding: TenantBranding;
  tenantId: string;
  tenantName: string;
  /** The starting payables, sent by the page together with this bootstrap. */
  firstRead?: FirstViewRead<SupplierPayablesAnswer>;
}

const filters: readonly PayablesFilter[] = ['all', 'overdue', 'soon'];

/** What is owed to suppliers, most urgent first, and the payment of one invoice at a time. */
export function PayablesBoard({ bootstrap, branding, tenantId, tenantName, firstRead }: PayablesBoardProps) {
  const list = usePayablesList(tenantId, bootstrap, firstRead);
  const [filter, setFilter] = useState<PayablesFilter>('all');
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [paymentMethodId, setPaymentMethodId] = useState<string | null>(null);
  const [lastPayment, setLastPayment] = useState<SupplierPayment | null>(null);
  const [voucherOpen, setVoucherOpen] = useState(false);
  const sender = useSupplierPaymentSender(tenantId, {
    onBalanceChanged: list.replace,
    onPaid(payment) {
      setChosenId(null);
      setLastPayment(payment);
      setVoucherOpen(true);
      list.load();
    },
  });

  const today = todayInBogota();
  const items = workingPayables(list.payables, today);
  const counts = filterCounts(items);
  const groups = payablesGroups(items, filter);
  // The dialog follows the fresh copy of its invoice and goes once the invoice is settled or gone.
  const chosen = items.find((item) => item.payable.id === chosenId);
  const methods = bootstrap.paymentMethods;
  const methodId = methods.find((method) => method.id === paymentMethodId)?.id ?? methods[0]?.id ?? '';
  // A payment whose invoice vanished on the balance check leaves its message on the board.
  const orphanError = chosen ? null : sender.error;

  function openPayment(id: string) {
    sender.clearError();
    setChosenId(id);
  }

  function closePayment() {
    sender.clearError();
    setChosenId(null);
  }

  return (
    <div className={styles.board}>
      {lastPayment ? (
        <div className={styles.banner} role="status">
          <div>
            <strong>{texts.bannerTitle}</strong>
            <p>{texts.bannerDetail(lastPayment.number, lastPayment.supplierName, lastPayment.valueCop)}</p>
          </div>
          <button type="button" className="secondary-button" onClick={() => setVoucherOpen(true)}>
            {texts.showVoucher}
          </button>
        </div>
      ) : null}
      {list.error ? (
        <p className="form-message error-message" role="alert">
          {list.error}
        </p>
      ) : null}
      {orphanError ? (
        <p className="form-message error-message" role="alert">
          {orphanError}
        </p>
      ) : null}

      <PayablesOverview summary={list.summary} items={items} onShowOverdue={() => setFilter('overdue')} />

      <div className={styles.filterBar}>
        <div className={styles.filters} role="group" aria-label={texts.filtersLabel}>
          {filters.map((name) => (
            <button key={name} type="button" aria-pressed={filter === name} onClick={() => setFilter(name)}>
              {texts.filterNames[name]} <span className={styles.count}>{counts[name]}</span>
            </button>
          ))}
        </div>
        <p className={styles.note}>{texts.orderNote}</p>
      </div>

      {groups.length > 0 ? (
        groups.map((group) => (
          <section key={group.urgency} className={styles.group} data-urgency={group.urgency} aria-label={texts.groupLabels[group.urgency]}>
            <header className={styles.groupHead}>
              <span className={styles.dot} aria-hidden="true" />
              <h2>{texts.groupLabels[group.urgency]}</h2>
              <span>{texts.groupCount(group.items.length, group.balanceCop)}</span>
            </header>
            <div className={styles.cards}>
              {group.items.map((item) => (
                <PayableCard key={item.payable.id} item={item} onPay={() => openPayment(item.payable.id)} />
              ))}
            </div>
          </section>
        ))
      ) : list.answered ? (
        <div className={styles.empty}>
          <span className={styles.emptyMark} aria-hidden="true">
            {texts.emptyMark}
          </span>
          <strong>{items.length > 0 ? texts.filterEmptyTitle : texts.allClearTitle}</strong>
          <p>{items.length > 0 ? texts.filterEmptyText : texts.allClearText}</p>
        </div>
      ) : null}

      {chosen ? (
        <SupplierPaymentDialog
          key={chosen.payable.id}
          payable={chosen.payable}
          urgency={chosen.urgency}
          daysUntilDue={chosen.daysUntilDue}
          today={today}
          paymentMethods={methods}
          paymentMethodId={methodId}
          onPaymentMethodChange={setPaymentMethodId}
          saving={sender.saving}
          error={sender.error}
          onPay={(draft) => void sender.send(chosen.payable, draft)}
          onClose={closePayment}
        />
      ) : null}
      {lastPayment && voucherOpen ? (
        <SupplierPaymentReceiptDialog branding={branding} payment={lastPayment} tenantName={tenantName} onClose={() => setVoucherOpen(false)} />
      ) : null}
    </div>
  );
}
