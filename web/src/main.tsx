import { lazy, StrictMode } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import './core/globalStyles';
import { AppRoot } from './app/AppRoot';
import { provideInvoicePageLoader } from './core/api/invoicePagePrefetch';
import { afterFirstPaint } from './core/ui/afterFirstPaint';

// The sync engine and the sale screen come after the sign-in is drawn.
afterFirstPaint(() => void import('./core/sync/syncTriggers').then((triggers) => triggers.startSyncTriggers()));
provideInvoicePageLoader(() => import('./app/pageTable').then((table) => table.loadInvoicePageModule()));

// The wizard is its own chunk: only a newcomer on its route fetches it.
const TenantSetupPage = lazy(() =>
  import('./settings/setup/page/TenantSetupPage').then((module) => ({ default: module.TenantSetupPage })),
);

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Root element not found.');

// Rendered before the module returns, so that the engine's first frame holds the
// first screen: a render left to React's scheduler came after an empty frame,
// and the desktop window's WebKit drew the next one some 200 ms later. A plain render can
// come back once the window's WebKit no longer leaves that gap.
const root = createRoot(rootElement);
flushSync(() =>
  root.render(
    <StrictMode>
      <AppRoot setupPage={TenantSetupPage} />
    </StrictMode>,
  ),
);
