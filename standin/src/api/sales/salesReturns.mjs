import { randomUUID } from 'node:crypto';
import { activeMembership, isDirection } from '../../shared/access.mjs';
import { countReturnInOpenShift } from '../cash/cashShifts.mjs';
import { issueCreditNote } from './creditNotes.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { taxIncludedIn } from './saleTotals.mjs';
import { checkedReturnRequest, soldOn } from './salesReturnRequest.mjs';
import { changeStock, fromThousandths, lineValueCop } from '../../shared/stockQuantities.mjs';

// Goods a customer brings back: checked whole, then the stock goes back to the
// location, the customer gets a credit note for the total, the open shift of
// the branch counts it and the original sale remembers what was taken back.

// Owners, platform administrators and operators whose "returns" switch is on.
export function requireReturnsAccess(tenant, user) {
  const operatorAllowed = activeMembership(user, tenant.id)?.role === 'operator' && tenant.operatorModules.returns === true;
  if (!isDirection(user, tenant.id) && !operatorAllowed) throw new HttpError(403, 'Tu perfil no tiene permiso para registrar devoluciones.');
}

// A line that takes back all that is left of a product of the sale, at the
// average the sale charged, returns exactly what is left of the charge: three
// units charged 10,000 give back 10,000, not 3 × 3,333.
function lineTotalCop(sale, { product, thousandths, unitValueCop }) {
  if (sale) {
    const { soldThousandths, chargedCop, returnedThousandths, returnedCop } = soldOn(sale, product.id);
    const wholeRest = thousandths === soldThousandths - returnedThousandths;
    const averageCop = Math.round((chargedCop * 1000) / soldThousandths);
    if (wholeRest && unitValueCop === averageCop) return chargedCop - returnedCop;
  }
  return lineValueCop(thousandths, unitValueCop);
}

function returnLines(request) {
  const electronic = request.sale?.documentType === 'electronic';
  return request.lines.map((line) => {
    const totalCop = lineTotalCop(request.sale, line);
    const taxCop = electronic ? taxIncludedIn(totalCop, line.product.taxRate ?? 0) : 0;
    return {
      id: randomUUID(),
      productId: line.product.id,
      productName: line.product.name,
      productReference: line.product.reference ?? '',
      quantity: fromThousandths(line.thousandths),
      unitValueCop: line.unitValueCop,
      subtotalCop: totalCop - taxCop,
      taxCop,
      costCop: lineValueCop(line.thousandths, line.product.costPriceCop ?? 0),
      totalCop,
    };
  });
}

function salesReturnRecord(tenant, request, lines, user, { id = randomUUID(), createdAt, number }) {
  const sum = (key) => lines.reduce((total, line) => total + line[key], 0);
  const { sale } = request;
  return {
    id,
    tenantId: tenant.id,
    number,
    createdAt,
    ...(sale ? { originalSaleId: sale.id, originalSaleNumber: sale.number, originalSaleType: sale.documentType } : {}),
    customerId: request.customer.id,
    customerName: request.customer.name,
    customerDocumentNumber: request.customer.documentNumber ?? '',
    branchId: request.branch.id,
    branchName: request.branch.name,
    locationId: request.location.id,
    locationName: request.location.name,
    reason: request.reason,
    notes: request.notes,
    createdByUserId: user.id,
    createdByName: user.displayName ?? '',
    lines,
    totalQuantity: fromThousandths(request.lines.reduce((total, line) => total + line.thousandths, 0)),
    subtotalCop: sum('subtotalCop'),
    taxCop: sum('taxCop'),
    totalCop: sum('totalCop'),
    costCop: sum('costCop'),
  };
}

// A return checked, valued and taken off what is left of its sale; the caller
// settles its credit note, stock and register. dated: { id?, createdAt, number }.
export function recordReturnAgainstSale(tenant, body, user, dated) {
  const request = checkedReturnRequest(tenant, body);
  const lines = returnLines(request);
  const salesReturn = salesReturnRecord(tenant, request, lines, user, dated);
  for (const line of lines) {
    request.sale?.returnedLines.push({ salesReturnId: salesReturn.id, productId: line.productId, quantity: line.quantity, totalCop: line.totalCop });
  }
  return { request, salesReturn };
}

export function createSalesReturn(tenant, body, user) {
  const createdAt = new Date().toISOString();
  const { request, salesReturn } = recordReturnAgainstSale(tenant, body, user, { createdAt, number: `DEV-${tenant.salesReturns.length + 1}` });
  const note = issueCreditNote(tenant, {
    customerId: request.customer.id,
    amountCop: salesReturn.totalCop,
    documentType: request.sale?.documentType === 'electronic' ? 'electronic' : 'internal',
    issuedAt: createdAt,
    source: { salesReturnId: salesReturn.id },
  });
  salesReturn.creditNote = { number: note.number, balanceCop: note.balanceCop, documentType: note.documentType };
  for (const line of request.lines) changeStock(line.product, request.location.id, line.thousandths);
  // The shift it is attributed to in the closure summaries.
  salesReturn.cashSessionId = countReturnInOpenShift(tenant, request.branch.id, salesReturn.totalCop);
  tenant.salesReturns.push(salesReturn);
  return { salesReturn: structuredClone(salesReturn) };
}
