import { formatCop } from '../../../core/money/copFormat';
import { historyTexts } from './historyTexts';
import type { PeriodFigures } from './periodFigures';
import { Line } from './SummaryParts';
import styles from './CashHistory.module.css';

const texts = historyTexts.media;

/** Sales split by medium, each bar against the largest, then gross to net. */
export function SalesByMediumCard({ figures }: { figures: PeriodFigures }) {
  const media = [
    { label: texts.cash, value: figures.cashSalesCop },
    { label: texts.nonCash, value: figures.nonCashSalesCop },
    { label: texts.credit, value: figures.creditSalesCop },
  ];
  const largest = Math.max(1, ...media.map((medium) => medium.value));
  return (
    <section className={styles.card} aria-label={texts.title}>
      <h4>{texts.title}</h4>
      <ul className={styles.bars}>
        {media.map((medium) => (
          <li key={medium.label}>
            <span>{medium.label}</span>
            <strong>{formatCop(medium.value)}</strong>
            <span className={styles.bar} aria-hidden="true">
              <span style={{ width: `${Math.max(0, (medium.value / largest) * 100)}%` }} />
            </span>
          </li>
        ))}
      </ul>
      <p className={styles.note}>{texts.collectionsApart}</p>
      <dl className={styles.lines}>
        <Line label={texts.gross} value={figures.grossCop} />
        <Line label={texts.returns} value={-figures.returnsCop} />
        <Line label={texts.voids} value={-figures.voidsCop} />
        <Line label={texts.net} value={figures.netCop} strong />
      </dl>
      <p className={styles.note}>{texts.creditNoteNote}</p>
    </section>
  );
}
