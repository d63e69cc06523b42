import { buildSettings } from '../config/buildSettings';
import { makerSiteText } from './makerSite';
import './TendralPrintFooter.css';

export function TendralPrintFooter() {
  return (
    <footer className="tendral-print-footer">
      Impreso por Software Tendral - POS{' '}
      <a href={buildSettings.makerSiteUrl} target="_blank" rel="noreferrer">
        {makerSiteText(buildSettings.makerSiteUrl)}
      </a>
    </footer>
  );
}
