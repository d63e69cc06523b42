import { standin } from '../support/standin';

/** The shifts and journal entries the stand-in holds for a tenant. */
export async function heldCash(tenantId: string) {
  const { cashShifts, cashJournal } = await standin.tenant(tenantId);
  return { cashShifts, cashJournal };
}
