import { useState, type MouseEvent, type ReactNode } from 'react';
import { isDesktopShell } from '../desktop/desktopBridge';

export interface OutsideLinkProps {
  href: string;
  children: ReactNode;
  className?: string;
}

/**
 * A link to a page outside the program and outside the official links. The desktop window opens
 * no second window and hands only official links to the browser, so there the address is shown
 * to copy instead of a click that does nothing.
 */
export function OutsideLink({ href, children, className }: OutsideLinkProps) {
  const [shown, setShown] = useState(false);

  function showAddress(event: MouseEvent<HTMLAnchorElement>) {
    if (!isDesktopShell()) return;
    event.preventDefault();
    setShown(true);
  }

  return (
    <>
      <a href={href} target="_blank" rel="noreferrer" className={className} onClick={showAddress}>
        {children}
      </a>
      {shown ? <span role="status"> Copia este enlace en tu navegador: {href}</span> : null}
    </>
  );
}
