import { advanceCustomer } from './advanceCustomers.mjs';
import { memberTenants, publicEvent } from './advances.mjs';
import { findSale } from '../../api/sales/sales.mjs';
import { sessionOfSale } from '../../api/cash/shiftLookup.mjs';

// The hosted view customer_advance_ledger: every advance movement with its
// customer and, for a use, the sale that used it with that sale's branch and
// shift, so a page can explain each receipt and a shift's advances.

// The sale that used the balance: the sale held, else the one the seed stands for.
function saleColumns(tenant, event) {
  if (event.seeded_sale) {
    const { number, branchId, cashSessionId } = event.seeded_sale;
    return { sale_number: number, sale_branch_id: branchId, sale_cash_session_id: cashSessionId };
  }
  const sale = event.sale_id ? findSale(tenant, event.sale_id) : undefined;
  if (!sale) return { sale_number: null, sale_branch_id: null, sale_cash_session_id: null };
  return { sale_number: sale.number, sale_branch_id: sale.branchId, sale_cash_session_id: sessionOfSale(tenant, sale.id) };
}

export function ledgerRows(tenant) {
  return tenant.advanceEvents.map((event) => {
    const customer = advanceCustomer(tenant, event.customer_id);
    return { ...publicEvent(event), customer_name: customer?.name ?? '', customer_document: customer?.documentNumber ?? '', ...saleColumns(tenant, event) };
  });
}

export const advanceLedgerTables = {
  customer_advance_ledger: { rows: (world, user) => memberTenants(world, user).flatMap(ledgerRows) },
};
