import { bogotaCalendarParts } from '../../core/dates/calendarParts';
import { mediumDateText } from '../../core/dates/spanishDateTexts';
import { invoiceTexts } from '../invoiceTexts';
import styles from './InvoicePage.module.css';

/** The page's header; while the data is missing only its kicker and title show. An order names itself. */
export function InvoiceHeader({ full, orderNumber }: { full: boolean; orderNumber?: string }) {
  return (
    <header className={`page-header invoice-header ${styles.header}`}>
      <div className={styles.headerTitle}>
        <p className="page-kicker">{orderNumber === undefined ? invoiceTexts.kicker : invoiceTexts.orderKicker(orderNumber)}</p>
        <h1>{invoiceTexts.title}</h1>
        {full ? <p>{orderNumber === undefined ? invoiceTexts.intro : invoiceTexts.orderIntro}</p> : null}
      </div>
      {full ? (
        <div className={styles.headerDate}>
          <span>{invoiceTexts.dateLabel}</span>
          <strong>{mediumDateText(bogotaCalendarParts(new Date()))}</strong>
        </div>
      ) : null}
    </header>
  );
}
