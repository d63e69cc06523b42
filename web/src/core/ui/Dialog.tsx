import { useContext, useEffect, useId, useLayoutEffect, useRef, type KeyboardEvent, type ReactNode, type RefObject, type SyntheticEvent } from 'react';
import { isTabbable, type CheckOptions } from 'tabbable';
import { DialogLevelContext, openDialogLayer } from './dialogLayers';
import { usePageIsActive } from './pageActivity';
import styles from './Dialog.module.css';

export interface DialogProps {
  /** Mounted means open unless this says otherwise. */
  open?: boolean;
  title: ReactNode;
  /** Names the dialog when its name differs from the title (a title that names one record). */
  ariaLabel?: string;
  /** "alertdialog" for a question that interrupts the operator, such as a confirmation. */
  role?: 'dialog' | 'alertdialog';
  /** The small label above the title. */
  kicker?: ReactNode;
  onClose(): void;
  /** While the caller saves, Escape and the close button do nothing. */
  busy?: boolean;
  /** False for a dialog that only its close button may close (Escape is swallowed). */
  closeOnEscape?: boolean;
  closeLabel?: string;
  /** False for a question answered only by its footer buttons, so Tab walks those alone. */
  closeButton?: boolean;
  /** The buttons at the foot; they stay in view while the body scrolls. */
  footer?: ReactNode;
  /** The control to focus on opening; else the first one of the body, then of the footer. */
  initialFocus?: RefObject<HTMLElement | null>;
  className?: string;
  children: ReactNode;
}

const visibleOnly: CheckOptions = { displayCheck: 'full-native' };

// In document order: the app sets no positive tabindex, and a walk of every element keeps the
// order even where a selector engine (jsdom's) returns grouped selectors out of order. The walk
// can give way to a grouped selector once jsdom keeps document order.
function tabbablesOf(container: HTMLElement): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>('*')].filter((element) => isTabbable(element, visibleOnly));
}

function firstTabbable(...containers: (HTMLElement | null)[]): HTMLElement | undefined {
  for (const container of containers) {
    const found = container ? tabbablesOf(container)[0] : undefined;
    if (found) return found;
  }
  return undefined;
}

function belongsTo(dialog: HTMLDialogElement, event: SyntheticEvent): boolean {
  return event.target instanceof Element && event.target.closest('dialog') === dialog;
}

/**
 * A modal dialog on the native element: the rest of the page is inert, Tab cycles inside, Escape
 * closes, and the focus goes back to the opener. A dialog of a hidden tab stays mounted but leaves
 * the top layer until its tab is shown again, so it never blocks the visible tab.
 */
export function Dialog({
  open = true,
  title,
  ariaLabel,
  role = 'dialog',
  kicker,
  onClose,
  busy = false,
  closeOnEscape = true,
  closeLabel = 'Cerrar',
  closeButton = true,
  footer,
  initialFocus,
  className,
  children,
}: DialogProps) {
  const dialogRef = useRef<HTMLDialogElement>(null);
  const headerRef = useRef<HTMLElement>(null);
  const bodyRef = useRef<HTMLDivElement>(null);
  const footerRef = useRef<HTMLElement>(null);
  const opener = useRef<HTMLElement | null>(null);
  const pageActive = usePageIsActive();
  const pageActiveNow = useRef(pageActive);
  const level = useContext(DialogLevelContext) + 1;
  const titleId = useId();
  const shown = open && pageActive;

  // Read by the cleanup below: runs before it, so a hide caused by leaving the tab is told apart.
  useLayoutEffect(() => {
    pageActiveNow.current = pageActive;
  }, [pageActive]);

  useEffect(() => {
    const dialog = dialogRef.current;
    if (!dialog || !shown) return undefined;
    if (!opener.current && document.activeElement instanceof HTMLElement) opener.current = document.activeElement;
    if (!dialog.open) dialog.showModal();
    (initialFocus?.current ?? firstTabbable(bodyRef.current, footerRef.current, headerRef.current) ?? dialog).focus();
    const release = openDialogLayer(level);
    return () => {
      release();
      dialog.close();
      if (!pageActiveNow.current) return;
      // Closed for good (not hidden with its tab): give the focus back to what opened it.
      const previous = opener.current;
      opener.current = null;
      if (previous?.isConnected) previous.focus();
    };
  }, [shown, level, initialFocus]);

  // An answer shown in the body (a refused save) is scrolled into view, so a long form's error
  // never lands out of sight below the fold while the footer's buttons seem to do nothing.
  useEffect(() => {
    const body = bodyRef.current;
    if (!body || !shown) return undefined;
    const shownTexts = new WeakMap<Element, string>();
    const observer = new MutationObserver(() => {
      let fresh: Element | undefined;
      for (const alert of body.querySelectorAll('[role="alert"]')) {
        const text = alert.textContent?.trim() ?? '';
        if (text && shownTexts.get(alert) !== text) fresh ??= alert;
        shownTexts.set(alert, text);
      }
      // jsdom, where the unit tests run, has no scrollIntoView; a plain call will do once it has.
      fresh?.scrollIntoView?.({ block: 'nearest' });
    });
    observer.observe(body, { childList: true, subtree: true, characterData: true });
    return () => observer.disconnect();
  }, [shown]);

  function onKeyDown(event: KeyboardEvent<HTMLDialogElement>) {
    const dialog = dialogRef.current;
    if (!dialog || event.defaultPrevented || !belongsTo(dialog, event)) return;
    if (event.key === 'Escape') {
      // Handled here rather than through the native cancel, which a browser may skip on repeats.
      event.preventDefault();
      if (!busy && closeOnEscape) onClose();
      return;
    }
    if (event.key !== 'Tab') return;
    const items = tabbablesOf(dialog);
    const first = items[0];
    const last = items[items.length - 1];
    const focused = document.activeElement;
    if (!first || !last) {
      event.preventDefault();
    } else if (event.shiftKey && (focused === first || !dialog.contains(focused))) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && (focused === last || !dialog.contains(focused))) {
      event.preventDefault();
      first.focus();
    }
  }

  function onCancel(event: SyntheticEvent<HTMLDialogElement>) {
    // Other close requests of the platform: the caller decides, as for Escape.
    event.preventDefault();
    if (dialogRef.current && belongsTo(dialogRef.current, event) && !busy && closeOnEscape) onClose();
  }

  return (
    <dialog
      ref={dialogRef}
      role={role}
      aria-modal="true"
      aria-label={ariaLabel}
      aria-labelledby={ariaLabel ? undefined : titleId}
      aria-busy={busy || undefined}
      tabIndex={-1}
      className={['commercial-dialog', styles.dialog, className].filter(Boolean).join(' ')}
      onKeyDown={onKeyDown}
      onCancel={onCancel}
    >
      <DialogLevelContext.Provider value={level}>
        <header ref={headerRef} className={styles.header}>
          <div>
            {kicker ? <p className="page-kicker">{kicker}</p> : null}
            <h2 id={titleId}>{title}</h2>
          </div>
          {closeButton ? (
            <button type="button" aria-label={closeLabel} disabled={busy} onClick={onClose}>
              <span aria-hidden="true">×</span>
            </button>
          ) : null}
        </header>
        <div ref={bodyRef} className={styles.body}>
          {children}
        </div>
        {footer ? (
          <footer ref={footerRef} className={`invoice-validation-actions ${styles.footer}`}>
            {footer}
          </footer>
        ) : null}
      </DialogLevelContext.Provider>
    </dialog>
  );
}
