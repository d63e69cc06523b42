import { useState, type MouseEvent, type ReactNode } from 'react';
import { invokeDesktopCommand, isDesktopShell } from '../../../core/desktop/desktopBridge';
import { officialLinkAddresses, type OfficialLinkKey } from './officialLinkAddresses';

export interface OfficialLinkProps {
  linkKey: OfficialLinkKey;
  children: ReactNode;
  className?: string;
  /**
   * Told when the desktop starts opening the link (failed false) and when the browser could not be
   * opened (failed true); without it the link shows its own failure line.
   */
  onOpenResult?(failed: boolean): void;
}

/**
 * A link to an official page. The desktop's web view would open it inside the program,
 * so there the shell opens it in the default browser, by key; the address is shown to copy when it cannot.
 */
export function OfficialLink({ linkKey, children, className, onOpenResult }: OfficialLinkProps) {
  const [openFailed, setOpenFailed] = useState(false);
  const address = officialLinkAddresses[linkKey];
  const report = onOpenResult ?? setOpenFailed;

  function openInBrowser(event: MouseEvent<HTMLAnchorElement>) {
    if (!isDesktopShell()) return;
    event.preventDefault();
    report(false);
    invokeDesktopCommand('desktop_open_official_link', { linkKey }).catch(() => report(true));
  }

  return (
    <>
      <a href={address} target="_blank" rel="noopener noreferrer" className={className} onClick={openInBrowser}>
        {children}
      </a>
      {openFailed ? (
        <span role="alert">
          {' '}
          No pudimos abrir el navegador. Copia este enlace en Chrome, Edge o Safari: {address}
        </span>
      ) : null}
    </>
  );
}
