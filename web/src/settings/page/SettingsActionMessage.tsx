// The page's one status line, with "Deshacer" while a removed option can come back. It stands where
// the operator acted and brings itself into view, so the answer is never out of sight.
import { useEffect, useRef } from 'react';
import { settingsPageTexts as texts } from './settingsPageTexts';
import styles from './SettingsPage.module.css';

interface SettingsActionMessageProps {
  message: string;
  /** Absent while nothing can be undone. */
  onUndo?: () => void;
  undoing: boolean;
}

export function SettingsActionMessage({ message, onUndo, undoing }: SettingsActionMessageProps) {
  const line = useRef<HTMLDivElement>(null);

  useEffect(() => {
    // jsdom, where the unit tests run, has no scrollIntoView; a plain call will do once it has.
    line.current?.scrollIntoView?.({ block: 'nearest' });
  }, [message]);

  return (
    <div ref={line} className={`settings-message settings-action-message ${styles.message}`} role="status">
      <span>{message}</span>
      {onUndo ? (
        <button type="button" className="secondary-button" disabled={undoing} onClick={onUndo}>
          {texts.undo}
        </button>
      ) : null}
    </div>
  );
}
