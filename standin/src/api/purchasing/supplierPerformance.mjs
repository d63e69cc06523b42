// How each supplier the tenant bought from measures up, from the purchases,
// the payments made to it and the units sent back.

const dayMs = 24 * 60 * 60 * 1000;
const daysBetween = (from, to) => Math.round((Date.parse(`${to}T00:00:00Z`) - Date.parse(`${from}T00:00:00Z`)) / dayMs);
const oneDecimal = (value) => Math.round(value * 10) / 10;
const percentOf = (part, whole) => (whole > 0 ? oneDecimal((part / whole) * 100) : 0);
const sum = (list, read) => list.reduce((total, entry) => total + read(entry), 0);

// The days from each invoice to each payment of it: the parts paid on the
// purchase itself, and every supplier payment applied to its payable.
function paymentDays(purchases, payments) {
  const byId = new Map(purchases.map((purchase) => [purchase.id, purchase]));
  const paidOnPurchase = purchases.filter((purchase) => purchase.payments.some((part) => part.paymentType !== 'credit')).map((purchase) => daysBetween(purchase.invoiceDate, purchase.paymentDate));
  const paidLater = payments.flatMap((payment) =>
    payment.applications.filter((entry) => byId.has(entry.purchaseId)).map((entry) => daysBetween(byId.get(entry.purchaseId).invoiceDate, payment.paidAt)),
  );
  return [...paidOnPurchase, ...paidLater];
}

const averageUnitCost = (purchase) => {
  const units = sum(purchase.lines, (line) => line.quantity);
  return units > 0 ? purchase.subtotalCop / units : 0;
};

// The change of the average unit cost from the first purchase to the last, by invoice date; absent with one purchase.
function costTrendPercent(purchases) {
  if (purchases.length < 2) return undefined;
  const byDate = [...purchases].sort((a, b) => a.invoiceDate.localeCompare(b.invoiceDate));
  const first = averageUnitCost(byDate[0]);
  if (first <= 0) return undefined;
  return oneDecimal(((averageUnitCost(byDate.at(-1)) - first) / first) * 100);
}

function performanceOf(supplierPurchases, { payments, returns, allPurchasedCop }) {
  const [{ supplierId, supplierName }] = supplierPurchases;
  const totalPurchasedCop = sum(supplierPurchases, (purchase) => purchase.grossTotalCop);
  const ids = new Set(supplierPurchases.map((purchase) => purchase.id));
  const days = paymentDays(supplierPurchases, payments.filter((payment) => payment.supplierId === supplierId));
  const returnedCop = sum(returns.filter((entry) => ids.has(entry.purchaseId)), (entry) => entry.totalCop);
  const onTime = supplierPurchases.filter((purchase) => purchase.deliveredAt <= purchase.invoiceDate).length;
  const costTrend = costTrendPercent(supplierPurchases);
  return {
    supplierId,
    supplierName,
    purchaseCount: supplierPurchases.length,
    averagePurchaseCop: Math.round(totalPurchasedCop / supplierPurchases.length),
    totalPurchasedCop,
    walletSharePercent: percentOf(totalPurchasedCop, allPurchasedCop),
    ...(days.length > 0 ? { averagePaymentDays: Math.round(sum(days, (value) => value) / days.length) } : {}),
    returnRatePercent: percentOf(returnedCop, totalPurchasedCop),
    ...(costTrend === undefined ? {} : { costTrendPercent: costTrend }),
    deliveryReliabilityPercent: percentOf(onTime, supplierPurchases.length),
  };
}

// Highest total first; equal totals keep the order of the first purchase.
export function supplierPerformance(tenant) {
  const { purchases, supplierPayments: payments, supplierReturns: returns } = tenant.purchasing;
  const bySupplier = new Map();
  for (const purchase of purchases) bySupplier.set(purchase.supplierId, [...(bySupplier.get(purchase.supplierId) ?? []), purchase]);
  const context = { payments, returns, allPurchasedCop: sum(purchases, (purchase) => purchase.grossTotalCop) };
  const suppliers = [...bySupplier.values()].map((list) => performanceOf(list, context)).sort((a, b) => b.totalPurchasedCop - a.totalPurchasedCop);
  return { suppliers };
}
