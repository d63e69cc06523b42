// The page's one read of the tenant: both bootstraps at every activation of the tab. An answer
// that arrives after the tab was left or the tenant changed belongs to a read nobody waits for.
import { useCallback, useEffect, useState } from 'react';
import { flushSync } from 'react-dom';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import type { CatalogKind } from '../../core/records/bootstrapRecords';
import { failureText } from '../rules/failureText';
import { initialSettingsData, settingsDataFrom, withNumberingOf, type SettingsData } from './settingsData';
import { settingsPageTexts } from './settingsPageTexts';

export interface SettingsLoad {
  data: SettingsData;
  setData(update: (data: SettingsData) => SettingsData): void;
  loading: boolean;
  /**
   * True once one read of this tenant succeeded. Until then the sections hold defaults, and a
   * save that sends a whole record would overwrite the tenant's data with them.
   */
  ready: boolean;
  message: string;
  /** The catalogue whose action the message answers; its line stands beside that list, not atop the page. */
  messageCatalog: CatalogKind | null;
  setMessage(message: string): void;
  setCatalogMessage(kind: CatalogKind, message: string): void;
  /** Reads the billing profile's numbering again after the DIAN numbering was saved. */
  reloadNumbering(): void;
}

export function useSettingsLoad(tenantId: string, isActive: boolean): SettingsLoad {
  const [data, setData] = useState<SettingsData>(initialSettingsData);
  const [loading, setLoading] = useState(true);
  const [ready, setReady] = useState(false);
  const [status, setStatus] = useState<{ message: string; catalog: CatalogKind | null }>({ message: '', catalog: null });
  const setMessage = useCallback((message: string) => setStatus({ message, catalog: null }), []);
  const setCatalogMessage = useCallback((catalog: CatalogKind, message: string) => setStatus({ message, catalog }), []);

  useEffect(() => {
    if (!isActive) return undefined;
    let current = true;
    // The read starts here, so this is where the page learns it is loading.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    setLoading(true);
    Promise.all([loadCommercialBootstrap(tenantId), loadInventoryBootstrap(tenantId)]).then(
      ([commercial, inventory]) => {
        if (!current) return;
        // Drawn at once: the cash card's status read for the branch this brings, an effect of
        // this drawing, then leaves in this task instead of after the page has been painted.
        flushSync(() => {
          setData(settingsDataFrom(commercial, inventory));
          setReady(true);
          setMessage('');
          setLoading(false);
        });
      },
      (failure: unknown) => {
        if (!current) return;
        // The values of an earlier read stay, and with them the saves it enabled.
        setMessage(failureText(failure, settingsPageTexts.loadFailed));
        setLoading(false);
      },
    );
    return () => {
      current = false;
    };
  }, [tenantId, isActive, setMessage]);

  function reloadNumbering() {
    loadCommercialBootstrap(tenantId).then(
      (commercial) => setData((held) => ({ ...held, profile: withNumberingOf(held.profile, commercial) })),
      (failure: unknown) => setMessage(failureText(failure, settingsPageTexts.loadFailed)),
    );
  }

  return { data, setData, loading, ready, message: status.message, messageCatalog: status.catalog, setMessage, setCatalogMessage, reloadNumbering };
}
