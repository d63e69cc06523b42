import { needsEmailMigration, type OperatorAccount } from './operatorRecords';
import { accessTexts as texts } from './operatorTexts';
import styles from './Operators.module.css';

/** The three counts of the team's accesses; pending aliases call for attention. */
export function AccessSummary({ operators }: { operators: readonly OperatorAccount[] }) {
  const tiles = [
    { label: texts.activeTile, count: operators.length, attention: false },
    { label: texts.recoveryTile, count: operators.filter((account) => account.hasRecoveryEmail).length, attention: false },
  ];
  const aliases = operators.filter((account) => needsEmailMigration(account)).length;
  tiles.push({ label: texts.aliasTile, count: aliases, attention: aliases > 0 });
  return (
    <div className={styles.summary} role="group" aria-label={texts.summaryLabel}>
      {tiles.map((tile) => (
        <div key={tile.label} className={styles.tile} data-attention={tile.attention}>
          <strong className={tile.attention ? styles.attention : undefined}>{tile.count}</strong>
          <span>{tile.label}</span>
        </div>
      ))}
    </div>
  );
}
