// A collapsible section of the settings page: closed when the page opens, each one on its own,
// nothing remembered.
import type { ReactNode } from 'react';
import { ChevronIcon } from '../../core/theme/icons';
import { settingsPageTexts } from './settingsPageTexts';
import styles from './SettingsPage.module.css';

interface SettingsDisclosureProps {
  eyebrow: string;
  title: string;
  description: string;
  badge?: ReactNode;
  children: ReactNode;
}

export function SettingsDisclosure({ eyebrow, title, description, badge, children }: SettingsDisclosureProps) {
  return (
    <details className={`settings-disclosure ${styles.disclosure}`}>
      <summary className={styles.summary} aria-label={settingsPageTexts.disclosureLabel(title)}>
        <span className={styles.summaryText}>
          <small className={styles.eyebrow}>{eyebrow}</small>
          <strong className={styles.title}>{title}</strong>
          <span className={styles.description}>{description}</span>
        </span>
        {badge !== undefined ? <span className={styles.badge}>{badge}</span> : null}
        <ChevronIcon className={styles.chevron} />
      </summary>
      <div className={`settings-disclosure-body ${styles.body}`}>{children}</div>
    </details>
  );
}
