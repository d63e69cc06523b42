import { bogotaDate } from '../../shared/bogotaCalendar.mjs';
import { payableStatus } from './purchases.mjs';

// What is owed to suppliers as read on the Bogota date of the request: the
// status and days overdue are worked out then, never stored.

const dayMs = 24 * 60 * 60 * 1000;
const daysBetween = (from, to) => Math.round((Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / dayMs);

export function payableOnDay(payable, today) {
  const status = payableStatus(payable, today);
  return { ...structuredClone(payable), status, daysOverdue: status === 'overdue' ? daysBetween(payable.dueAt, today) : 0 };
}

function summaryOf(payables) {
  const owed = payables.filter((payable) => payable.balanceCop > 0);
  const overdue = owed.filter((payable) => payable.status === 'overdue');
  const sum = (list) => list.reduce((total, payable) => total + payable.balanceCop, 0);
  return {
    openInvoiceCount: owed.length,
    overdueCop: sum(overdue),
    overdueInvoiceCount: overdue.length,
    supplierCount: new Set(owed.map((payable) => payable.supplierId)).size,
    totalBalanceCop: sum(owed),
  };
}

export function listSupplierPayables(tenant, now = new Date()) {
  const today = bogotaDate(now);
  const payables = tenant.purchasing.payables.map((payable) => payableOnDay(payable, today));
  return { payables, summary: summaryOf(payables) };
}
