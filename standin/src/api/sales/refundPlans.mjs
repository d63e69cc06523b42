import { HttpError } from '../../http/httpIo.mjs';
import { folded } from '../../shared/paymentRoles.mjs';

// How the money received on a voided or replaced sale goes back: rows of a
// refund method or an internal credit note that together are exactly the
// money received. A refund never goes by own credit, an advance or a credit
// note as a payment method: those balances are restored, not paid out.

const maxRows = 12;
const maxAmountCop = 999_999_999_999;
const notRefundable = new Set(['anticipo', 'nota credito', 'credito propio']);

export const creditNoteRefundName = 'Nota crédito interna';

const refuse = (refundableCop) => {
  throw new HttpError(400, `Elige cómo devolver el dinero recibido: los medios deben sumar exactamente ${refundableCop} pesos.`);
};

// The plan checked against the money received; answers its rows with the method each names.
export function checkedRefundPlan(tenant, plan, { refundableCop, creditNoteAllowed }) {
  const rows = plan ?? [];
  if (!Array.isArray(rows)) refuse(refundableCop);
  if (refundableCop === 0) return rows.length === 0 ? [] : refuse(refundableCop);
  if (rows.length < 1 || rows.length > maxRows) refuse(refundableCop);
  const checked = rows.map((row) => {
    const amountCop = row?.amountCop;
    if (!(Number.isSafeInteger(amountCop) && amountCop >= 1 && amountCop <= maxAmountCop)) refuse(refundableCop);
    const reference = typeof row.reference === 'string' ? row.reference.trim().slice(0, 120) : '';
    if (row.kind === 'credit_note') return creditNoteAllowed ? { kind: 'credit_note', amountCop, reference } : refuse(refundableCop);
    const method = row.kind === 'payment' ? tenant.commercial.paymentMethods.find((entry) => entry.id === row.paymentMethodId) : undefined;
    if (!method || notRefundable.has(folded(method.name).trim())) refuse(refundableCop);
    return { kind: 'payment', method, amountCop, reference };
  });
  if (checked.reduce((sum, row) => sum + row.amountCop, 0) !== refundableCop) refuse(refundableCop);
  return checked;
}
