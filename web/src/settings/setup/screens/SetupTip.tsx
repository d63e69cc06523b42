import styles from './setupScreens.module.css';

/** A short reassurance under a step's fields: a bold lead and one sentence. */
export function SetupTip({ title, text }: { title: string; text: string }) {
  return (
    <aside className={styles.tip}>
      <strong>{title}</strong>
      <p>{text}</p>
    </aside>
  );
}
