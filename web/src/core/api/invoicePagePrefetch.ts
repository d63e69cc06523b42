// The sale screen's module. Core knows no feature, so the composition root names the loader.
let invoicePageLoader: (() => Promise<unknown>) | null = null;

export function provideInvoicePageLoader(load: () => Promise<unknown>): void {
  invoicePageLoader = load;
}

/** Starts loading the sale screen, so that it is ready when the workspace opens; a failure is ignored. */
export function prefetchInvoicePage(): void {
  invoicePageLoader?.().catch(() => undefined);
}
