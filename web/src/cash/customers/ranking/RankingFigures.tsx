import { formatCop } from '../../../core/money/copFormat';
import type { HeadlineFigures } from './logic';
import { rankingViewTexts } from './rankingViewTexts';
import styles from './Ranking.module.css';

const texts = rankingViewTexts.figures;

/** The four headline figures of the customer base. */
export function RankingFigures({ figures }: { figures: HeadlineFigures }) {
  const { top, averageValueCop, returningCount, returningPercent, comebackCount } = figures;
  return (
    <section className={styles.figures}>
      <article className={styles.figure}>
        <span>{texts.top}</span>
        <strong>{top ? top.name : texts.topEmpty}</strong>
        <span>{top ? formatCop(top.totalPurchasesCop) : texts.topEmptyHint}</span>
      </article>
      <article className={styles.figure}>
        <span>{texts.average}</span>
        <strong>{formatCop(averageValueCop)}</strong>
        <span>{texts.averageHint}</span>
      </article>
      <article className={styles.figure}>
        <span>{texts.returning}</span>
        <strong>{returningCount}</strong>
        <span>{returningPercent === undefined ? texts.returningEmpty : texts.returningShare(returningPercent)}</span>
      </article>
      <article className={styles.figure} data-alert={comebackCount > 0 || undefined}>
        <span>{texts.comeback}</span>
        <strong>{comebackCount}</strong>
        <span>{comebackCount > 0 ? texts.comebackHint : texts.comebackNone}</span>
      </article>
    </section>
  );
}
