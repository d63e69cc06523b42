// Where a return lands in the cash register: the open shift of its branch
// counts it among the shift's returns. A branch without an open register
// counts nothing.
export function countReturnInOpenShift(tenant, branchId, totalCop) {
  const status = tenant.cash.get(branchId);
  if (status?.state !== 'open') return;
  status.returns.count += 1;
  status.returns.totalCop += totalCop;
}
