// The links to the authority's enablement portal. In the desktop shell the default browser opens
// it; a failure lands in the card's error line with the host to type by hand.
import type { MouseEvent, ReactNode } from 'react';
import { invokeDesktopCommand, isDesktopShell } from '../../../core/desktop/desktopBridge';
import { officialLinkAddresses, officialLinkHost } from '../links/officialLinkAddresses';
import { dianWizardTexts as texts } from './dianWizardTexts';

export interface DianPortalLinkProps {
  children: ReactNode;
  onError(message: string): void;
}

export function DianPortalLink({ children, onError }: DianPortalLinkProps) {
  function open(event: MouseEvent<HTMLAnchorElement>) {
    if (!isDesktopShell()) return;
    event.preventDefault();
    onError('');
    invokeDesktopCommand('desktop_open_official_link', { linkKey: 'dian-portal' }).catch(() => {
      onError(`${texts.browserFailed} ${officialLinkHost('dian-portal')}.`);
    });
  }
  return (
    <a className="dian-portal-link" href={officialLinkAddresses['dian-portal']} target="_blank" rel="noopener noreferrer" onClick={open}>
      {children}
    </a>
  );
}
