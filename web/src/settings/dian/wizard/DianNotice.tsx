import type { ReactNode } from 'react';
import styles from './DianWizard.module.css';

/** A titled aside inside a step: a warning or a note the operator should read first. */
export function DianNotice({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className={styles.notice}>
      <strong>{title}</strong>
      <p>{children}</p>
    </div>
  );
}
