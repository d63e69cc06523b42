import type { CashSession } from '../../../core/records/cashRecords';
import { formatBusinessDate } from '../history/historyDates';
import { cashRegisterTexts as texts } from '../cashRegisterTexts';
import styles from './PendingShiftBanner.module.css';

/** A shift of an earlier day still open: it has to be counted and closed before today's. */
export function PendingShiftBanner({ session, salesCount }: { session: CashSession; salesCount: number }) {
  return (
    <section className={styles.banner} role="status" aria-label={texts.pendingTitle}>
      <strong>{texts.pendingTitle}</strong>
      <p>
        {texts.pendingText(
          session.registerName || texts.defaultRegisterName,
          formatBusinessDate(session.businessDate),
          salesCount,
          session.responsibleName || texts.responsibleMissing,
        )}
      </p>
      <p>{texts.pendingAction}</p>
    </section>
  );
}
