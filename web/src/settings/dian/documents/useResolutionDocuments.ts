import { useCallback, useEffect, useState } from 'react';
import type { ResolutionDocument } from './resolutionDocumentRecord';
import { listResolutionDocuments } from './resolutionDocumentStore';
import { resolutionDocumentTexts as texts } from './resolutionDocumentTexts';

interface Listing {
  tenantId: string;
  documents: ResolutionDocument[];
  failed: boolean;
}

/**
 * The tenant's stored documents, read again when the tenant changes. Each listing belongs to the
 * tenant it was read for, so a late answer about another tenant is never shown.
 */
export function useResolutionDocuments(tenantId: string) {
  const [listing, setListing] = useState<Listing | null>(null);

  useEffect(() => {
    let current = true;
    listResolutionDocuments(tenantId).then(
      (documents) => current && setListing({ tenantId, documents, failed: false }),
      () => current && setListing({ tenantId, documents: [], failed: true }),
    );
    return () => {
      current = false;
    };
  }, [tenantId]);

  const shown = listing?.tenantId === tenantId ? listing : null;

  /** Changes the list of `forTenant`, only while it is still the one shown. */
  const change = useCallback((forTenant: string, update: (documents: ResolutionDocument[]) => ResolutionDocument[]) => {
    setListing((previous) => (previous?.tenantId === forTenant ? { ...previous, documents: update(previous.documents) } : previous));
  }, []);

  return {
    loading: shown === null,
    documents: shown?.documents ?? [],
    loadError: shown?.failed ? texts.listFailure : null,
    change,
  };
}
