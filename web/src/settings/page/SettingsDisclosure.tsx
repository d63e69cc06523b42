// A collapsible section of the settings page: closed when the page opens, each one on its own,
// nothing remembered. A body is drawn the first time its section opens and stays drawn: mounting
// every section at the page's opening held the desktop window's main thread for tens of
// milliseconds, and the page's answers waited behind it. A body that asks for its own data when it
// mounts is there from the opening, so those reads still leave with the page's.
import { useState, type ReactNode } from 'react';
import { ChevronIcon } from '../../core/theme/icons';
import { settingsPageTexts } from './settingsPageTexts';
import styles from './SettingsPage.module.css';

interface SettingsDisclosureProps {
  eyebrow: string;
  title: string;
  description: string;
  badge?: ReactNode;
  /** The body reads what it shows when it mounts: it is mounted while the section is still closed. */
  readsOnOpening?: boolean;
  children: ReactNode;
}

export function SettingsDisclosure({ eyebrow, title, description, badge, readsOnOpening = false, children }: SettingsDisclosureProps) {
  const [opened, setOpened] = useState(false);
  return (
    // The summary's click draws the body before the section opens, so it never shows empty; the
    // toggle covers an opening without a click.
    <details className={`settings-disclosure ${styles.disclosure}`} onToggle={(event) => event.currentTarget.open && setOpened(true)}>
      <summary className={styles.summary} aria-label={settingsPageTexts.disclosureLabel(title)} onClick={() => setOpened(true)}>
        <span className={styles.summaryText}>
          <small className={styles.eyebrow}>{eyebrow}</small>
          <strong className={styles.title}>{title}</strong>
          <span className={styles.description}>{description}</span>
        </span>
        {badge !== undefined ? <span className={styles.badge}>{badge}</span> : null}
        <ChevronIcon className={styles.chevron} />
      </summary>
      <div className={`settings-disclosure-body ${styles.body}`}>{opened || readsOnOpening ? children : null}</div>
    </details>
  );
}
