import styles from './Operators.module.css';

interface SwitchRowProps {
  label: string;
  detail: string;
  checked: boolean;
  disabled: boolean;
  onChange(checked: boolean): void;
}

/** One on/off permission: its label in bold, what it allows below. */
export function SwitchRow({ label, detail, checked, disabled, onChange }: SwitchRowProps) {
  return (
    <label className={styles.switchRow}>
      <input type="checkbox" role="switch" aria-label={label} checked={checked} disabled={disabled} onChange={(event) => onChange(event.target.checked)} />
      <span>
        <strong>{label}</strong>
        <span className={styles.muted}>{detail}</span>
      </span>
    </label>
  );
}
