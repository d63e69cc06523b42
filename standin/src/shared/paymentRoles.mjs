// Which of a tenant's payment methods play a part in a sale, found as the sale
// screen finds them: cash is the default method, the credit-note and advance
// methods go by their names, own credit is the credit settings' method.

export const folded = (name) => String(name ?? '').normalize('NFD').replace(/\p{Diacritic}/gu, '').toLowerCase();

export function paymentRoles(methods, creditSettings) {
  const cash = methods.find((method) => method.isDefault) ?? methods[0];
  const others = methods.filter((method) => method !== cash);
  return {
    cashId: cash?.id,
    creditNoteId: others.find((method) => folded(method.name) === 'nota credito')?.id,
    advanceId: others.find((method) => String(method.name ?? '').trim().toLowerCase() === 'anticipo')?.id,
    creditId: creditSettings?.paymentMethodId || undefined,
  };
}

// Consumidor final, however typed, or the document number every shop gives it.
export function isFinalConsumer(customer) {
  const name = folded(customer.name).trim().replace(/\s+/g, ' ');
  return name === 'consumidor final' || String(customer.documentNumber ?? '').replace(/\D/g, '') === '222222222222';
}

const notCollected = new Set(['anticipo', 'nota credito']);

// A method by which a customer's debt may be paid or a payment handed back: an
// active one other than own credit, an advance or a credit note.
export function isCollectionMethod(method, creditSettings) {
  if (method.isActive === false || method.id === creditSettings?.paymentMethodId) return false;
  return !notCollected.has(folded(method.name).trim());
}
