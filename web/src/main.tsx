import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './core/globalStyles';
import { AppRoot } from './app/AppRoot';
import { saleRequestTotalCop } from './app/offlineSaleTotal';
import { loadInvoicePageModule } from './app/pageTable';
import { provideInvoicePageLoader } from './core/api/warmUp';
import { provideOfflineSaleTotal } from './core/offline/offlineCashTally';
import { startSyncTriggers } from './core/sync/syncTriggers';

startSyncTriggers();
provideInvoicePageLoader(loadInvoicePageModule);
provideOfflineSaleTotal(saleRequestTotalCop);

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Root element not found.');

createRoot(rootElement).render(
  <StrictMode>
    <AppRoot />
  </StrictMode>,
);
