import { useState } from 'react';
import { SavedSaleDocumentDialog } from '../../src/selling/documents/SavedSaleDocumentDialog';
import { demoBranding, demoProfile, workedExampleSale } from '../../src/selling/documents/saleDocumentFixtures.testing';

/** A saved sale reprinted as a list page would: the worked example, or with ?sale=cancelled the same sale voided. */
export function SaleDocumentPage() {
  const cancelled = new URLSearchParams(window.location.search).get('sale') === 'cancelled';
  const [open, setOpen] = useState(true);
  return (
    <main style={{ padding: 24 }}>
      <p>Listado de ventas</p>
      <button type="button" className="secondary-button" onClick={() => setOpen(true)}>
        Ver documento
      </button>
      {open ? (
        <SavedSaleDocumentDialog
          billingProfile={demoProfile}
          branding={demoBranding}
          sale={cancelled ? { ...workedExampleSale, status: 'cancelled' } : workedExampleSale}
          onClose={() => setOpen(false)}
        />
      ) : null}
    </main>
  );
}
