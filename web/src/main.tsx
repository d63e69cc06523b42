import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './core/theme/globalStyles';
import { AppRoot } from './core/AppRoot';
import { startSyncTriggers } from './core/sync/syncTriggers';

startSyncTriggers();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AppRoot />
  </StrictMode>,
);
