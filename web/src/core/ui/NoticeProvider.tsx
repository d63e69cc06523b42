import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { NoticesContext, type Notices } from './noticesContext';
import styles from './NoticeProvider.module.css';

interface Notice {
  id: number;
  tone: 'success' | 'failure';
  text: string;
}

/** How long a success stays in view; a failure stays until it is dismissed. */
export const successNoticeMs = 5000;

/**
 * The one place where pages report that something worked or failed. Successes are read out
 * politely and leave by themselves; failures interrupt and stay until closed.
 */
export function NoticeProvider({ children }: { children: ReactNode }) {
  const [notices, setNotices] = useState<Notice[]>([]);
  const nextId = useRef(0);
  const timers = useRef(new Map<number, number>());

  const dismiss = useCallback((id: number) => {
    window.clearTimeout(timers.current.get(id));
    timers.current.delete(id);
    setNotices((current) => current.filter((notice) => notice.id !== id));
  }, []);

  const show = useCallback(
    (tone: Notice['tone'], text: string) => {
      nextId.current += 1;
      const id = nextId.current;
      setNotices((current) => [...current, { id, tone, text }]);
      if (tone === 'success') timers.current.set(id, window.setTimeout(() => dismiss(id), successNoticeMs));
    },
    [dismiss],
  );

  useEffect(() => {
    const pending = timers.current;
    return () => pending.forEach((timer) => window.clearTimeout(timer));
  }, []);

  const api = useMemo<Notices>(() => ({ success: (text) => show('success', text), failure: (text) => show('failure', text) }), [show]);

  const list = (tone: Notice['tone']) =>
    notices
      .filter((notice) => notice.tone === tone)
      .map((notice) => (
        <div key={notice.id} className={`${styles.notice} ${tone === 'success' ? styles.success : styles.failure}`}>
          <span>{notice.text}</span>
          <button type="button" className={styles.close} aria-label="Cerrar aviso" onClick={() => dismiss(notice.id)}>
            <span aria-hidden="true">×</span>
          </button>
        </div>
      ));

  return (
    <NoticesContext.Provider value={api}>
      {children}
      {/* The regions stay in the page, so that what is added to them is announced. */}
      <div className={styles.region}>
        <div role="alert">{list('failure')}</div>
        <div role="status">{list('success')}</div>
      </div>
    </NoticesContext.Provider>
  );
}
