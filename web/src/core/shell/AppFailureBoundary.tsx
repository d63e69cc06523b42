import type { ReactNode } from 'react';
import { ErrorBoundary } from 'react-error-boundary';
import { failureTexts } from './failureTexts';
import styles from './AppFailureBoundary.module.css';

// The last resort around the whole application: a failure that no page
// boundary caught leaves a screen that can reload the program.
export function AppFailureBoundary({ children }: { children: ReactNode }) {
  return (
    <ErrorBoundary fallback={<AppFailureScreen />} onError={(error, info) => console.error('The application failed.', error, info.componentStack)}>
      {children}
    </ErrorBoundary>
  );
}

function AppFailureScreen() {
  return (
    <main className={styles.screen}>
      <div className={styles.card} role="alert">
        <h1 className={styles.title}>{failureTexts.appTitle}</h1>
        <p className={styles.sentence}>{failureTexts.appSentence}</p>
        <button type="button" className="primary-button" onClick={() => window.location.reload()}>
          {failureTexts.appReload}
        </button>
      </div>
    </main>
  );
}
