import { randomUUID } from 'node:crypto';
import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// Customers' credit notes as a means of payment: a note pays a sale whole, and
// is used up by it. Notes are numbered "NC-1", "NC-2", … in one series for
// every document that issues them.

export function seedCreditNotes(fixtureNotes, now) {
  return (fixtureNotes ?? []).map(({ issuedDaysAgo, ...note }) => ({ ...note, issuedAt: `${bogotaDateDaysBefore(now, issuedDaysAgo ?? 0)}T15:00:00.000Z` }));
}

export function listCreditNotes(tenant, searchParams) {
  const customerId = searchParams.get('customerId') ?? '';
  const creditNotes = tenant.creditNotes
    .filter((note) => note.customerId === customerId && note.balanceCop > 0)
    .map(({ id, number, balanceCop }) => ({ id, number, balanceCop }));
  return { creditNotes };
}

// The notes the payments name, checked before anything changes: each must be
// the customer's, used once, and pay exactly its balance.
export function notesPaying(tenant, customerId, payments) {
  const used = new Set();
  return payments.map((payment) => {
    const note = tenant.creditNotes.find((entry) => entry.customerId === customerId && entry.number === payment.reference);
    if (!note || used.has(note.id) || note.balanceCop <= 0 || note.balanceCop !== payment.amountCop) {
      throw new HttpError(409, `La nota crédito ${payment.reference || 'sin número'} no está disponible por ese valor para este cliente.`);
    }
    used.add(note.id);
    return note;
  });
}

export function useCreditNotes(notes, saleId) {
  for (const note of notes) {
    note.balanceCop = 0;
    note.usedBySaleId = saleId;
  }
}

function nextCreditNoteNumber(tenant) {
  const last = Math.max(0, ...tenant.creditNotes.map((note) => Number(/^NC-(\d+)$/.exec(note.number)?.[1] ?? 0)));
  return `NC-${last + 1}`;
}

// A new note with its whole amount as balance; answers the note as held.
export function issueCreditNote(tenant, { customerId, amountCop, documentType, issuedAt, source }) {
  const note = { id: randomUUID(), number: nextCreditNoteNumber(tenant), customerId, amountCop, balanceCop: amountCop, documentType, issuedAt, ...source };
  tenant.creditNotes.push(note);
  return note;
}
