// Every shift a tenant's registers hold: the seeded closures of earlier days
// (history) and the shifts since the start, each with the register it belongs to.

export const registerShifts = (register) => [...(register.history ?? []), ...register.shifts];

export const tenantShifts = (tenant) => [...tenant.cashRegisters.values()].flatMap((register) => registerShifts(register).map((shift) => ({ register, shift })));

export const shiftById = (tenant, sessionId) => tenantShifts(tenant).find(({ shift }) => shift.session.id === sessionId)?.shift;

// The shift whose figures counted the sale, or null while it waits for an opening.
export const sessionOfSale = (tenant, saleId) =>
  tenantShifts(tenant).find(({ shift }) => shift.figures.documents.some((document) => document.id === saleId))?.shift.session.id ?? null;
