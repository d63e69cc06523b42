// The links to the authority's enablement portal: a failure to open the browser lands in the
// card's error line with the host to type by hand.
import type { ReactNode } from 'react';
import { OfficialLink } from '../links/OfficialLink';
import { officialLinkHost } from '../links/officialLinkAddresses';
import { dianWizardTexts as texts } from './dianWizardTexts';

export interface DianPortalLinkProps {
  children: ReactNode;
  onError(message: string): void;
}

export function DianPortalLink({ children, onError }: DianPortalLinkProps) {
  return (
    <OfficialLink
      linkKey="dian-portal"
      className="dian-portal-link"
      onOpenResult={(failed) => onError(failed ? `${texts.browserFailed} ${officialLinkHost('dian-portal')}.` : '')}
    >
      {children}
    </OfficialLink>
  );
}
