import './TendralPrintFooter.css';

// The maker's web site, printed at the foot of every document.
const makerSiteUrl = 'https://tendral.co';

export function TendralPrintFooter() {
  return (
    <footer className="tendral-print-footer">
      Impreso por Software Tendral - POS{' '}
      <a href={makerSiteUrl} target="_blank" rel="noreferrer">
        {makerSiteUrl.replace(/^[a-z][a-z0-9+.-]*:\/\//i, '')}
      </a>
    </footer>
  );
}
