import { useEffect, useRef, useState } from 'react';
import { createSale } from '../../core/offline/offlineWrites';
import type { CreateSaleRequest } from '../../core/records/writeRequests';
import { isOfflineQueued } from '../../core/sync/syncRecords';
import type { Sale } from '../records/sale';
import { validationTexts } from './validationTexts';

export interface SaleSaveCallbacks {
  onSaved(sale: Sale): void;
  onQueued?(): void;
  onBusy?(busy: boolean): void;
  onError?(message: string): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : validationTexts.saveFailed;
}

function saleOf(answer: unknown): Sale {
  return (answer as { sale: Sale }).sale;
}

/**
 * Saving the dialog's sale once: a saved sale only shows its document again, and a sale queued on
 * this device is not queued a second time (the outbox would push two sales of one cart).
 */
export function useSaleSave(tenantId: string, callbacks: SaleSaveCallbacks) {
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState('');
  const [queuedNotice, setQueuedNotice] = useState('');
  const [sale, setSale] = useState<Sale | null>(null);
  const [showDocument, setShowDocument] = useState(false);
  const running = useRef(false);
  const queued = useRef(false);
  const latest = useRef(callbacks);
  useEffect(() => {
    latest.current = callbacks;
  });

  async function save(buildRequest: () => CreateSaleRequest) {
    if (sale) {
      setShowDocument(true);
      return;
    }
    if (queued.current) {
      // Shown again so that the operator sees why nothing else happens.
      setQueuedNotice(validationTexts.queued);
      return;
    }
    if (running.current) return;
    running.current = true;
    setSaving(true);
    latest.current.onBusy?.(true);
    setError('');
    try {
      const answer = await createSale(buildRequest(), tenantId);
      if (isOfflineQueued(answer)) {
        queued.current = true;
        latest.current.onError?.(validationTexts.queuedForOrder);
        latest.current.onQueued?.();
        setQueuedNotice(validationTexts.queued);
      } else {
        const saved = saleOf(answer);
        setSale(saved);
        latest.current.onSaved(saved);
        setShowDocument(true);
      }
    } catch (failure) {
      const message = messageOf(failure);
      latest.current.onError?.(message);
      setError(message);
    } finally {
      latest.current.onBusy?.(false);
      running.current = false;
      setSaving(false);
    }
  }

  return { saving, error, queuedNotice, sale, showDocument, setShowDocument, save };
}
