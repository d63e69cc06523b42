/** Whether every record carries the tenant: an answer with another business's record is not shown at all. */
export function belongsToTenant(records: readonly { tenantId: string }[], tenantId: string): boolean {
  return records.every((record) => record.tenantId === tenantId);
}
