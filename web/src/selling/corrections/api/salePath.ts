/** The path of one sale on the remote API server, its id escaped. */
export function salePath(saleId: string): string {
  return `/v1/sales/${encodeURIComponent(saleId)}`;
}
