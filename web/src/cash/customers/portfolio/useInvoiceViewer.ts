import { useCallback, useEffect, useRef, useState } from 'react';
import type { PortfolioInvoices, PortfolioSale } from '../portfolioInvoices';

export interface InvoiceViewer<Sale extends PortfolioSale> {
  /** The sale being read, whose button shows "Abriendo…". */
  openingSaleId: string | null;
  shownSale: Sale | null;
  failed: boolean;
  open(saleId: string): void;
  close(): void;
}

/** "Ver factura": the sale from the recent ones already loaded, else read on its own. */
export function useInvoiceViewer<Sale extends PortfolioSale>(tenantId: string, invoices: PortfolioInvoices<Sale>, recentSales: readonly Sale[]): InvoiceViewer<Sale> {
  const [openingSaleId, setOpeningSaleId] = useState<string | null>(null);
  const [shownSale, setShownSale] = useState<Sale | null>(null);
  const [failed, setFailed] = useState(false);
  const latestRequest = useRef(0);

  useEffect(() => {
    const requests = latestRequest;
    return () => {
      // An invoice read for another tenant, or for a page that is gone, is not shown.
      requests.current += 1;
    };
  }, [tenantId]);

  const open = useCallback(
    (saleId: string) => {
      setFailed(false);
      const loaded = recentSales.find((sale) => sale.id === saleId);
      if (loaded) {
        setShownSale(loaded);
        return;
      }
      const request = ++latestRequest.current;
      setOpeningSaleId(saleId);
      invoices.getSale(saleId, tenantId).then(
        (sale) => {
          if (request !== latestRequest.current) return;
          setOpeningSaleId(null);
          setShownSale(sale);
        },
        () => {
          if (request !== latestRequest.current) return;
          setOpeningSaleId(null);
          setFailed(true);
        },
      );
    },
    [invoices, recentSales, tenantId],
  );

  const close = useCallback(() => setShownSale(null), []);
  return { openingSaleId, shownSale, failed, open, close };
}
