import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './core/globalStyles';
import { AppRoot } from './app/AppRoot';
import { startSyncTriggers } from './core/sync/syncTriggers';

startSyncTriggers();

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Root element not found.');

createRoot(rootElement).render(
  <StrictMode>
    <AppRoot />
  </StrictMode>,
);
