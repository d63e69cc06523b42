import styles from './RulesCards.module.css';

interface RuleCheckProps {
  label: string;
  note: string;
  checked: boolean;
  disabled: boolean;
  onChange(checked: boolean): void;
}

/** One switchable rule with the sentence that explains it. */
export function RuleCheck({ label, note, checked, disabled, onChange }: RuleCheckProps) {
  return (
    <label className={styles.check}>
      <input type="checkbox" aria-label={label} checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} />
      <span>
        <strong>{label}</strong>
        <span className={styles.muted}>{note}</span>
      </span>
    </label>
  );
}
